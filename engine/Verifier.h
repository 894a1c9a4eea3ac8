#pragma once

#include "engine/ContexteTravail.h"

// The stages 2, 4 and 5 of the scanning and verifying worker: the pairs
// are verified in creation order, each identical pair moves its files from
// the unique to the duplicate count and, in duplicates mode, builds the
// groups and their rows; then the list is sorted and given its headers, or
// the unique files are listed. A relaunched worker resumes with the next
// pair (IndexVerification) or the next file to list (PositionProgression).
void Verifier(const ContexteTravail& contexte);

// The end steps of the worker's run (also after a scan that found nothing
// or was stopped).
void TerminerRecherche(const ContexteTravail& contexte);
