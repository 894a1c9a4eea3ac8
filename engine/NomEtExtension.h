#pragma once

#include <string_view>

// The file name of a path: after its last "/".
[[nodiscard]] std::string_view NomDuChemin(std::string_view chemin);
// The extension of a path: from the last "." of its name, dot included;
// empty when the name has no dot.
[[nodiscard]] std::string_view ExtensionDuChemin(std::string_view chemin);
