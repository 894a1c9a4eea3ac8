/*
 * Turns folder-selection entries into bare folder paths, so removing a folder matches its entry
 * with or without the subfolder star or trailing slash.
 */
#include "engine/EntreeDossier.h"

#include <algorithm>

std::string SansSeparateurFinal(std::string chemin) {
    // Keeping one character leaves the root intact: "/a//" becomes "/a", while "/" stays "/".
    while (chemin.size() > 1 && chemin.back() == '/')
        chemin.pop_back();
    return chemin;
}

std::string CheminDeEntree(const std::string& entree) {
    return SansSeparateurFinal(entree.substr(0, entree.find('*')));
}

bool RetirerDossier(std::vector<std::string>& entrees, const std::string& chemin) {
    const std::string cible = SansSeparateurFinal(chemin);
    const auto fin = std::remove_if(entrees.begin(), entrees.end(), [&](const auto& entree) {
        return CheminDeEntree(entree) == cible;
    });
    const bool retiree = fin != entrees.end();
    entrees.erase(fin, entrees.end());
    return retiree;
}
