#pragma once

#include "engine/EtatRecherche.h"

#include <cstdint>

// Where a search puts its rows: the list side of what it hands over (the
// report and progress go to a SuiviRecherche, delivered in one order with
// these calls). The results list implements it; the workers' calls reach it
// through a driver that passes them on one at a time.
class DestinationLignes {
  public:
    virtual ~DestinationLignes() = default;

    // The list loses all rows and group headers and switches grouped display
    // on. The result store itself is emptied by the engine before the
    // workers start (CycleRecherche::Demarrer): this call must not touch
    // EtatRecherche.
    virtual void ViderResultats() = 0;

    // Appends the row of Fichiers[fichier] to the list with that group id
    // (0 for a uniques list) and returns its id: the number of rows added
    // before it since ViderResultats. A driver may return it before the row
    // reaches the list (rows may be delivered in batches, in order); the
    // engine keeps the id in CGroupe::Lignes.
    virtual IdLigne AjouterLigne(int32_t fichier, int32_t groupe) = 0;

    // ColonneTri = -1 and the list is sorted.
    virtual void TrierParDefaut() = 0;
    // The headers of a duplicates list, once all its rows exist.
    virtual void AfficherGroupes() = 0;
    // The header of the single group of a uniques list.
    virtual void AfficherGroupeUniques(int32_t nombre) = 0;
};
