#pragma once

#include <string>
#include <string_view>

// A path written into a report line keeps its bytes, except that a carriage
// return becomes U+240D "␍" and a line feed U+240A "␊" (the convention of
// the exported lists): a name cannot break the report into extra lines.
[[nodiscard]] std::string CheminSurUneLigne(std::string_view chemin);
