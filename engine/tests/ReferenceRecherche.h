#pragma once

#include "engine/EtatRecherche.h"
#include "engine/tests/SortieEnregistree.h"

#include <cstdint>
#include <string>
#include <vector>

// The search worked out the slow, literal way, on the files an engine search
// recorded: every earlier file looked at one by one, every pair compared in
// 4096-byte blocks with buffered reads, pairs followed up one at a time right
// after their verification. The engine must give exactly this.
struct ResultatReference {
    std::vector<LigneAjoutee> Lignes;
    std::vector<std::string> LignesErreur;
    std::vector<int32_t> Marques;
    struct Groupe {
        uint64_t Taille;
        std::vector<int32_t> Lignes;
        bool operator==(const Groupe&) const = default;
    };
    std::vector<Groupe> Groupes;
    int32_t NbUniques = 0;
    uint64_t TotalUniques = 0;
    int32_t NbDupliques = 0;
    uint64_t TailleDupliques = 0;
    int32_t NbErreurs = 0;
};

[[nodiscard]] ResultatReference RechercheReference(const EtatRecherche& etat);

// The same outcome read from the engine's state and output.
[[nodiscard]] ResultatReference ResultatMoteur(const EtatRecherche& etat,
                                               const SortieEnregistree& sortie);
