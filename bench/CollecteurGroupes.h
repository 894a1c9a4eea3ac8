#pragma once

#include "bench/corpus/PlanCorpus.h"
#include "engine/DestinationLignes.h"
#include "engine/EtatRecherche.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The results list of the headless bench: keeps each row's file and group,
// and nothing of the display. The driver delivers the calls one at a time,
// so no lock is needed here.
class CollecteurGroupes final : public DestinationLignes {
  public:
    void ViderResultats() override { m_lignes.clear(); }
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void TrierParDefaut() override {}
    void AfficherGroupes() override {}
    void AfficherGroupeUniques(int32_t) override {}

    // The paths of each group's rows, groups in creation order (a uniques list
    // is the single group 0). Read once the search is over.
    [[nodiscard]] GroupesChemins Groupes(const EtatRecherche& etat) const;

  private:
    std::vector<std::pair<int32_t, int32_t>> m_lignes; // (file, group)
};
