#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

// A moment in local time packed the MS-DOS way: date in the high 16 bits
// (years since 1980 << 9 | month << 5 | day), time in the low 16 bits
// (hour << 11 | minute << 5 | seconds / 2). Moments before 1980 or after
// 2107 clamp to the nearest end.
[[nodiscard]] std::int32_t DateDosDepuisInstant(std::time_t instant);

// The modification time of a file (links followed); nullopt when it cannot
// be read.
[[nodiscard]] std::optional<std::int32_t> DateDosDuFichier(const std::string& chemin);

// The way back, for display, is DepuisDateDos (results/TexteDateDos.h).
