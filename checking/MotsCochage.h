#pragma once

#include <string>
#include <string_view>
#include <vector>

// The word lists of mass checking: a text of words separated by ";", split
// the way every list of the program is split (so "Copie ;" is the one word
// "Copie " and "a;;b" holds an empty word between a and b).
[[nodiscard]] std::vector<std::string> DecouperMots(const std::string& texte);

// A word matches a name it occurs in, letter case counting. An empty word
// never matches: a list such as ";;" changes no row.
[[nodiscard]] bool MotCorrespond(std::string_view nom, std::string_view mot);
[[nodiscard]] bool UnMotCorrespond(std::string_view nom, const std::vector<std::string>& mots);
