#pragma once

#include <cstdint>

// Stable identifier of a row: the order of its creation since the list was
// last emptied. It stays valid (and is never reused) until the next
// ViderResultats, whatever rows are removed or however the list is sorted.
using IdLigne = int32_t;

// One row of the results list. The texts of the row (Nom, ModifieLe,
// TailleTexte, Emplacement) follow from its file record and are produced by
// ListeResultats when asked: a result may hold millions of rows, and a row of
// four integers costs 16 bytes where four stored texts would cost over 100.
struct LigneResultat {
    int32_t Fichier = -1;
    int32_t Groupe = 0;
    int32_t Icone = 0;
    bool Coche = false;
    bool Listee = true;
};
