#pragma once

#include <cstdint>
#include <string>

// The size text shown wherever a size is shown, in powers of 1000:
// 0 -> "0 Octets", 999 -> "999 Octets", 1500 -> "1,50 Ko", 2500000 -> "2,50 Mo",
// 1234500000000 -> "1 234,50 Go" (French separator and units).
[[nodiscard]] std::string FormaterTaille(std::uint64_t octets);
