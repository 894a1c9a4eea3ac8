#pragma once

#include "engine/ContexteTravail.h"

// Looks for the candidate of file `fichier` among the files `debut` to
// `fichier` - 1 (the lowest one that shares its key and is not HORS_JEU) and
// records the pair, or counts the file unique when there is none. Nothing is
// counted when the search is stopped.
void Apparier(const ContexteTravail& contexte, int32_t fichier, int32_t debut);

// The run of the pairing worker: every file is paired as soon as the scan
// has counted it, then the stage becomes 3. The follow-up of the pairs found
// different is worked out with the verification (Planification.h).
void ExecuterAnalyse(const ContexteTravail& contexte);
