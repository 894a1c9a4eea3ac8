#pragma once

#include <string>
#include <vector>

// Splits a text into its fields. Characters up to U+0020 are cut from both
// ends of the whole text; then, while the separator occurs, the text before
// it is one field (possibly empty, trailing blanks kept) and characters up
// to U+0020 are cut from the start of the rest; a non-empty remainder is the
// last field. With ",": "a,,b" gives a, "", b; "a,b," gives a, b; a blank
// text gives no field. An empty separator gives the trimmed text whole.
[[nodiscard]] std::vector<std::string> DecouperTexte(const std::string& texte,
                                                     const std::string& separateur);
