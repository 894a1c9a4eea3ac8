/*
 * Keeps a global list of system folders, which each call to RemplirDossiersProteges appends to,
 * and tests a path against that list by exact string equality.
 */
#include "app/DossiersProteges.h"

#include <algorithm>

std::vector<std::string> DossiersProteges;

void RemplirDossiersProteges() {
    for (const char* dossier : {"/bin", "/boot", "/etc", "/lib", "/lib32", "/lib64", "/opt", "/run",
                                "/sbin", "/snap", "/usr", "/var"})
        DossiersProteges.emplace_back(dossier);
}

bool EstDossierProtege(const std::string& chemin) {
    // Linear search on whole strings, so "/usr/" or "/usr/lib" is not a match, and nothing matches
    // before the list is filled.
    return std::find(DossiersProteges.begin(), DossiersProteges.end(), chemin) !=
           DossiersProteges.end();
}
