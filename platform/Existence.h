#pragma once

#include <string>

// Both follow symbolic links: a link to a folder is a folder.
[[nodiscard]] bool DossierExiste(const std::string& chemin);
// Anything that exists and is not a folder.
[[nodiscard]] bool FichierExiste(const std::string& chemin);
