/*
 * Decides which folders the check tree shows. It strips trailing separators from the folder path,
 * then compares it with each searched entry by whole path components.
 */
#include "checking/FiltreArbreCochage.h"

#include <algorithm>

namespace {

std::string_view SansSeparateurFinal(std::string_view chemin) {
    while (chemin.size() > 1 && chemin.back() == '/')
        chemin.remove_suffix(1);
    return chemin;
}

// True when `dossier` is `ancetre` or lies somewhere below it.
bool EstDansOuEgal(std::string_view dossier, std::string_view ancetre) {
    if (!dossier.starts_with(ancetre))
        return false;
    // A root ancestor "/" already ends with the separator. Otherwise "/data" holds "/data/x" but
    // not "/database", whose next byte is 'b'.
    return dossier.size() == ancetre.size() || ancetre.back() == '/' ||
           dossier[ancetre.size()] == '/';
}

bool AfficheParEntree(std::string_view chemin, std::string_view entree) {
    const size_t etoile = entree.find('*');
    const std::string_view dossier = SansSeparateurFinal(entree.substr(0, etoile));
    if (dossier.empty())
        return false;
    // A searched folder at or below `chemin` makes `chemin` a way to it; folders below the
    // searched one are shown only when the entry ends with "*".
    if (EstDansOuEgal(dossier, chemin))
        return true;
    return entree.ends_with('*') && EstDansOuEgal(chemin, dossier);
}

} // namespace

bool DossierAfficheDansArbre(std::string_view chemin, const std::vector<std::string>& dossiers) {
    chemin = SansSeparateurFinal(chemin);
    if (chemin.empty() || dossiers.empty())
        return true;
    return std::any_of(dossiers.begin(), dossiers.end(), [chemin](const std::string& entree) {
        return AfficheParEntree(chemin, entree);
    });
}
