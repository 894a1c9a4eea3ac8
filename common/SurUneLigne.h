#pragma once

#include <string>
#include <string_view>

// A name or path written into one line of a list file or of the report keeps
// its bytes, except that a carriage return becomes U+240D "␍" and a line feed
// U+240A "␊" (in UTF-8): the line stays one line, and a name that held such
// a character can never be read back as another file.
[[nodiscard]] std::string SurUneLigne(std::string_view texte);
