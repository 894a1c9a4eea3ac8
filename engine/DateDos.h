#pragma once

#include <cstdint>
#include <ctime>

// A modification time as a DOS date (high 16 bits) and time (low 16 bits),
// local time, two-second resolution; dates outside 1980-2107 clamp to the
// nearest end.
[[nodiscard]] int32_t DateDos(std::time_t instant);
