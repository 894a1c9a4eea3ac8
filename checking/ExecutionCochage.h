#pragma once

#include "checking/PlanCochage.h"
#include "checking/ReglesCochage.h"

#include <atomic>
#include <cstdint>
#include <stop_token>

// The work of a run: the row rules on every row of the plan, group by group
// in a duplicates list, then, when files are kept, one row of each group the
// rules left fully checked is unchecked. `position` counts the rows handled;
// a stop request ends the run after the current row.
void ExecuterCochage(const ReglesCochage& regles, PlanCochage& plan, std::atomic<int32_t>& position,
                     std::stop_token arret = {});
