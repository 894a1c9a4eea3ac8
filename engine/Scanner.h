#pragma once

#include "engine/ContexteTravail.h"

// The scan stage of the scanning and verifying worker: empties the results
// list, walks every root of Racines and appends one record per file kept
// to Fichiers, counting it in NbFichiers and TailleFichiers. Returns when
// the roots are done or Arret is no longer 0.
void Scanner(const ContexteTravail& contexte);
