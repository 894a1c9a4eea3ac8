/*
 * Returns the index, within one group, of the file to keep. With ParPriorite, that is the first
 * file from index 1 whose name matches no priority word, else 0; otherwise it is the newest or
 * oldest by Date.
 */
#include "checking/GarderUnFichier.h"

#include "checking/MotsCochage.h"

size_t GarderUnFichier(const ReglesCochage& regles, const std::vector<std::string>& motsPriorite,
                       std::span<const FichierGroupe> groupe) {
    if (regles.ParPriorite) {
        for (size_t i = 1; i < groupe.size(); ++i)
            if (!UnMotCorrespond(groupe[i].Nom, motsPriorite))
                return i;
        return 0;
    }
    const bool recent = regles.Garder == ReglesCochage::Conserver::PlusRecent;
    size_t candidat = 0;
    for (size_t i = 1; i < groupe.size(); ++i) {
        const int32_t date = groupe[i].Date;
        const int32_t dateCandidat = groupe[candidat].Date;
        // On equal dates, newest picks the last one (dates 5, 7, 7 give 2) and oldest the first.
        if (recent ? date >= dateCandidat : date < dateCandidat)
            candidat = i;
    }
    return candidat;
}
