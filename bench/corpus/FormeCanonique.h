#pragma once

#include "bench/corpus/PlanCorpus.h"

#include <ostream>

// One form for every list of groups the bench compares: paths sorted inside a
// group, groups sorted by their first path, one path a line, a blank line
// between groups. A backslash or a line break inside a path is written \\ or \n
// so that every path stays on one line.
void Canonicaliser(GroupesChemins& groupes);
void EcrireGroupesCanoniques(std::ostream& sortie, GroupesChemins groupes);
