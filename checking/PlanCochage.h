#pragma once

#include "results/LigneResultat.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ListeResultats;

// One row as a run of mass checking sees it. The texts point into the result
// store, which stays as it is while the run goes on (the windows that could
// change it are disabled).
struct ElementCochage {
    std::string_view Nom;
    std::string_view Emplacement;
    // The file's DOS time stamp, whose signed order is the order of time.
    int32_t Date = 0;
    IdLigne Ligne = -1;
};

// What a run works on, taken from the results list on the GUI thread before
// it starts: the rows in the order the rules visit them and their check
// states, which the run changes and the GUI thread writes back at the end.
// The run never touches the list itself, so nothing the window does can race
// with it.
struct PlanCochage {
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
