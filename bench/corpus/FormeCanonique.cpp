/*
 * Puts lists of path groups into one comparable order and prints them: Canonicaliser sorts in
 * place, and EcrireGroupesCanoniques sorts its own copy before writing each path through
 * EcrireChemin.
 */
#include "bench/corpus/FormeCanonique.h"

#include <algorithm>

namespace {

void EcrireChemin(std::ostream& sortie, const std::string& chemin) {
    for (const char c : chemin) {
        if (c == '\\')
            sortie << "\\\\";
        else if (c == '\n')
            sortie << "\\n";
        else
            sortie << c;
    }
    sortie << '\n';
}

} // namespace

void Canonicaliser(GroupesChemins& groupes) {
    for (std::vector<std::string>& groupe : groupes)
        std::sort(groupe.begin(), groupe.end());
    // Each group is already sorted, so comparing groups as vectors orders them by first path, then
    // by the next path on a tie.
    std::sort(groupes.begin(), groupes.end());
}

void EcrireGroupesCanoniques(std::ostream& sortie, GroupesChemins groupes) {
    Canonicaliser(groupes);
    bool premier = true;
    for (const std::vector<std::string>& groupe : groupes) {
        if (!premier)
            sortie << '\n';
        premier = false;
        for (const std::string& chemin : groupe)
            EcrireChemin(sortie, chemin);
    }
}
