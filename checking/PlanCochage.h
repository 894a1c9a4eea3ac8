#pragma once

#include "results/LigneResultat.h"

#include <cstdint>
#include <vector>

class ListeResultats;
struct EtatRecherche;

// One row as a run of mass checking sees it: the row and its file record.
// The run reads the record's path and date from the result store, whose
// records never move and which nobody empties while the windows that could
// start a search are disabled.
struct ElementCochage {
    IdLigne Ligne = -1;
    int32_t Fichier = -1;
};

// What a run works on, taken from the results list on the GUI thread before
// it starts: the rows in the order the rules visit them and their check
// states, which the run changes and the GUI thread writes back at the end.
// The run never touches the list itself, so nothing the window does can race
// with it.
struct PlanCochage {
    const EtatRecherche* Etat = nullptr;
    bool ModeDoublons = true;
    std::vector<ElementCochage> Elements;
    std::vector<uint8_t> Coches;
    // Duplicates: where each group with rows ends in Elements, the groups in
    // the order of the store, each with its rows in the order they joined.
    // Uniques: one range, the whole list in list order.
    std::vector<int32_t> FinsGroupes;
};

[[nodiscard]] PlanCochage PreparerCochage(const ListeResultats& liste);

// Writes the states of the run back into the list, one notification for all
// rows; rows no longer listed are left alone.
void AppliquerCochage(const PlanCochage& plan, ListeResultats& liste);
