/*
 * Records each delivered row as a (file, group) pair, then rebuilds per-group path lists indexed
 * by group number, skipping negative groups and removing group numbers that no row used.
 */
#include "bench/CollecteurGroupes.h"

IdLigne CollecteurGroupes::AjouterLigne(int32_t fichier, int32_t groupe) {
    m_lignes.emplace_back(fichier, groupe);
    return static_cast<IdLigne>(m_lignes.size() - 1);
}

GroupesChemins CollecteurGroupes::Groupes(const EtatRecherche& etat) const {
    GroupesChemins groupes;
    for (const auto& [fichier, groupe] : m_lignes) {
        if (groupe < 0)
            continue;
        if (static_cast<size_t>(groupe) >= groupes.size())
            groupes.resize(static_cast<size_t>(groupe) + 1);
        groupes[static_cast<size_t>(groupe)].push_back(etat.CheminDe(fichier).Complet());
    }
    // Groups left empty are removed.
    std::erase_if(groupes, [](const std::vector<std::string>& g) { return g.empty(); });
    return groupes;
}
