#pragma once

#include <string>
#include <string_view>

// Names and folders written into a list file (CSV, HTML, INI) keep their
// bytes as they are, except that a carriage return becomes U+240D "␍" and
// a line feed U+240A "␊" (in UTF-8): every list line stays one line, and a
// name that held such a character can never be read back as another file.
[[nodiscard]] std::string SurUneLigne(std::string_view texte);

// SurUneLigne, then the HTML escapes of & < > " and ', so that a name is
// shown as text and never read as markup.
[[nodiscard]] std::string EchapperHtml(std::string_view texte);
