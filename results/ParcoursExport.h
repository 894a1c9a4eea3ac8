#pragma once

#include "results/LigneResultat.h"

#include <cstdint>
#include <functional>

class ListeResultats;

// The rows as every list file holds them. Duplicates: the groups that still
// have rows, in creation order and numbered from 1 without gaps, each with
// its rows in the order they joined the group, whatever the sort on screen.
// Uniques: the rows in list order, under the single group 0.
struct ParcoursExport {
    std::function<void(int32_t numero)> Groupe;
    std::function<void(IdLigne ligne, int32_t rangDansGroupe)> Ligne;
};

void ParcourirPourExport(const ListeResultats& liste, const ParcoursExport& parcours);
