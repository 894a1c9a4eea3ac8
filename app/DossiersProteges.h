#pragma once

#include <string>
#include <vector>

// The system folders that file protection keeps out of a search and out of the
// folder tree, in the order they were added (a folder may appear twice).
extern std::vector<std::string> DossiersProteges;

void RemplirDossiersProteges();
[[nodiscard]] bool EstDossierProtege(const std::string& chemin);
