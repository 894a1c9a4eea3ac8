#pragma once

#include "online/ReglagesEnLigne.h"

struct EtatRecherche;

// Problem reports: when a search or an import stops on an internal error,
// the counters of the search state are sent once to the web server. The
// answer and any failure are ignored; nothing is kept for later.

// Sends a report only when the search stopped on an internal error.
void SignalerErreurRecherche(const ReglagesEnLigne& reglages, int versionNumero,
                             const EtatRecherche& etat);
// Sends a report only when the import stopped on an internal error before
// all its data was read.
void SignalerErreurImportation(const ReglagesEnLigne& reglages, int versionNumero,
                               const EtatRecherche& etat);
