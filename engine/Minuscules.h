#pragma once

#include <string>
#include <string_view>

// Lower-cases a name or an extension character by character in the user's
// locale (towlower). Bytes that do not form valid UTF-8 are kept as they
// are, so a name that is not UTF-8 still compares equal to itself.
[[nodiscard]] std::string Minuscules(std::string_view texte);

// The file name of a path: after its last "/".
[[nodiscard]] std::string_view NomDuChemin(std::string_view chemin);
// The extension of a path: from the last "." of its name, dot included;
// empty when the name has no dot.
[[nodiscard]] std::string_view ExtensionDuChemin(std::string_view chemin);
