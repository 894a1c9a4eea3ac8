#include "app/SelectionDossiers.h"

#include <algorithm>

namespace {

std::string SansSeparateurFinal(std::string chemin) {
    while (chemin.size() > 1 && chemin.back() == '/')
        chemin.pop_back();
    return chemin;
}

} // namespace

void SelectionDossiers::Ajouter(const std::string& entree) {
    if (std::find(m_entrees.begin(), m_entrees.end(), entree) != m_entrees.end())
        return;
    m_entrees.push_back(entree);
    emit Modifiee();
}

void SelectionDossiers::RetirerChemin(const std::string& chemin) {
    const std::string cible = SansSeparateurFinal(chemin);
    const auto fin = std::remove_if(m_entrees.begin(), m_entrees.end(), [&](const auto& entree) {
        return CheminDeEntree(entree) == cible;
    });
    if (fin == m_entrees.end())
        return;
    m_entrees.erase(fin, m_entrees.end());
    emit Modifiee();
}

void SelectionDossiers::Remplacer(std::vector<std::string> entrees) {
    m_entrees = std::move(entrees);
    emit Modifiee();
}

bool SelectionDossiers::ContientChemin(const std::string& chemin) const {
    const std::string cible = SansSeparateurFinal(chemin);
    return std::any_of(m_entrees.begin(), m_entrees.end(),
                       [&](const auto& entree) { return CheminDeEntree(entree) == cible; });
}

bool SelectionDossiers::ContientSousDossierDe(const std::string& chemin) const {
    const std::string prefixe =
        SansSeparateurFinal(chemin) == "/" ? std::string("/") : SansSeparateurFinal(chemin) + "/";
    return std::any_of(m_entrees.begin(), m_entrees.end(), [&](const auto& entree) {
        const std::string dossier = CheminDeEntree(entree);
        return dossier.size() > prefixe.size() && dossier.compare(0, prefixe.size(), prefixe) == 0;
    });
}

std::string SelectionDossiers::CheminDeEntree(const std::string& entree) {
    return SansSeparateurFinal(entree.substr(0, entree.find('*')));
}

std::string SelectionDossiers::EntreeAvecSousDossiers(const std::string& chemin) {
    const std::string dossier = SansSeparateurFinal(chemin);
    return dossier == "/" ? std::string("/*") : dossier + "/*";
}
