#pragma once

#include "engine/ContexteTravail.h"

// The run of the refresher: every 200 ms until the results are listed or
// the search stops, the GUI thread is asked to refresh the report page.
void ExecuterMAJInterface(const ContexteTravail& contexte);
