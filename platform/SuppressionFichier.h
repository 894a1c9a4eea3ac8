#pragma once

#include <string>

// Deletes one file for good (not a folder). False when the system refuses;
// the file is then left as it was.
[[nodiscard]] bool SupprimerFichier(const std::string& chemin);
