/*
 * Keeps the ordered entries and emits Modifiee after each change that goes through Ajouter,
 * RetirerChemin or Remplacer; the queries compare folder paths taken without their trailing
 * separator.
 */
#include "app/SelectionDossiers.h"

#include "engine/EntreeDossier.h"

#include <algorithm>

void SelectionDossiers::Ajouter(const std::string& entree) {
    if (std::find(m_entrees.begin(), m_entrees.end(), entree) != m_entrees.end())
        return;
    m_entrees.push_back(entree);
    emit Modifiee();
}

void SelectionDossiers::RetirerChemin(const std::string& chemin) {
    // The signal is emitted only when RetirerDossier reports that something was removed.
    if (RetirerDossier(m_entrees, chemin))
        emit Modifiee();
}

// Emits even when the new entries equal the old ones.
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
    // The root keeps its single "/"; "/a/b/" gives "/a/b/". The strict length test leaves out
    // "/a/b" itself, and "/a/bc" does not start with "/a/b/".
    const std::string prefixe =
        SansSeparateurFinal(chemin) == "/" ? std::string("/") : SansSeparateurFinal(chemin) + "/";
    return std::any_of(m_entrees.begin(), m_entrees.end(), [&](const auto& entree) {
        const std::string dossier = CheminDeEntree(entree);
        return dossier.size() > prefixe.size() && dossier.compare(0, prefixe.size(), prefixe) == 0;
    });
}

std::string SelectionDossiers::CheminDeEntree(const std::string& entree) {
    return ::CheminDeEntree(entree);
}

std::string SelectionDossiers::EntreeAvecSousDossiers(const std::string& chemin) {
    const std::string dossier = SansSeparateurFinal(chemin);
    return dossier == "/" ? std::string("/*") : dossier + "/*";
}
