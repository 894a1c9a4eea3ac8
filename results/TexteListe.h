#pragma once

#include <string>
#include <string_view>

// SurUneLigne, then the HTML escapes of & < > " and ', so that a name is
// shown as text and never read as markup.
[[nodiscard]] std::string EchapperHtml(std::string_view texte);
