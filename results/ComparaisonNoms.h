#pragma once

#include <string_view>

// Names and folders as the list sorts them: the letters a to z count as A
// to Z, every other byte by its code. Negative, zero or positive.
[[nodiscard]] int ComparerNoms(std::string_view a, std::string_view b);
