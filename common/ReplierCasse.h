#pragma once

#include <string>
#include <string_view>

// A UTF-8 text with every letter in its lower-case form (Unicode simple
// case mapping), for comparing names without regard to letter case.
// Bytes that are not valid UTF-8 are kept as they are.
[[nodiscard]] std::string ReplierCasse(std::string_view texte);
