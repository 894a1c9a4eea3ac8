#pragma once

#include <string>
#include <string_view>

// Lower-cases a text character by character with the letter case of the
// user's locale (LC_ALL, LC_CTYPE, LANG; a C or POSIX locale counts as
// UTF-8), whatever the process's own locale setting. Bytes that are not
// valid UTF-8 are kept as they are, so a name that is not UTF-8 still
// compares equal to itself. Safe from any thread.
[[nodiscard]] std::string MinusculesLocales(std::string_view texte);
