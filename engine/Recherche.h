#pragma once

#include "engine/ContexteTravail.h"

// The run of the scanning and verifying worker: the scan unless a previous
// run already did it, then the verification, grouping and listing.
void ExecuterRecherche(const ContexteTravail& contexte);
