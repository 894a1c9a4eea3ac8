#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The packed MS-DOS date and time of a file record (date in the high 16
// bits, time in two-second steps in the low 16 bits) as a calendar time.
[[nodiscard]] std::tm DepuisDateDos(int32_t dateDos);

// The text the list shows in "Modifié le": the user's short date, one
// space, the long time, or the date alone at exactly 00:00:00.
[[nodiscard]] std::string TexteDateDos(int32_t dateDos);
