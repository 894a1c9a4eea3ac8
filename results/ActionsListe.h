#pragma once

#include "results/LigneResultat.h"

class ListeResultats;

// The commands a user gives on rows of the results list.

enum class IssueSuppression {
    Supprime,
    // The file is still there (refused by the system, or changed since the
    // search and so left alone): the list is unchanged.
    Echec,
};

// Deletes the row's file, to the trash or for good, and takes it out of the
// list. A file already gone counts as deleted.
[[nodiscard]] IssueSuppression SupprimerFichierDeLigne(ListeResultats& liste, IdLigne ligne,
                                                       bool corbeille);

// The list after the row's file was deleted: in a duplicates list, a group
// of two loses both rows (the other file has no duplicate left) and is left
// empty; otherwise the row goes with RetirerLigne.
void RetirerLigneSupprimee(ListeResultats& liste, IdLigne ligne);

// Checks every row of the row's group but the row itself, which is
// unchecked: the file the user picked is the one kept.
void CocherGroupe(ListeResultats& liste, IdLigne gardee);
void DecocherGroupe(ListeResultats& liste, IdLigne ligne);
void RetirerGroupeDeLigne(ListeResultats& liste, IdLigne ligne);
void RetirerLignesCochees(ListeResultats& liste);
