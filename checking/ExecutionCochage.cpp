/*
 * Applies the rules to a PlanCochage row by row, writing plan.Coches in place. plan.FinsGroupes
 * gives the exclusive end of each group, so each group spans [debut, fin), starting where the
 * previous one ended.
 */
#include "checking/ExecutionCochage.h"

#include "checking/GarderUnFichier.h"
#include "checking/MotsCochage.h"
#include "engine/EtatRecherche.h"

#include <algorithm>
#include <span>

namespace {

bool ToutCoche(std::span<const uint8_t> coches) {
    return std::all_of(coches.begin(), coches.end(), [](uint8_t coche) { return coche != 0; });
}

const CFichier& FichierDe(const PlanCochage& plan, const ElementCochage& element) {
    return plan.Etat->Fichiers[static_cast<size_t>(element.Fichier)];
}

// `groupe` is only room to work in, kept from one group to the next.
size_t FichierGarde(const ReglesCochage& regles, const std::vector<std::string>& motsPriorite,
                    const PlanCochage& plan, size_t debut, size_t fin,
                    std::vector<FichierGroupe>& groupe) {
    groupe.clear();
    for (size_t i = debut; i < fin; ++i) {
        const CFichier& fichier = FichierDe(plan, plan.Elements[i]);
        groupe.push_back({fichier.Nom(), fichier.Date});
    }
    return debut + GarderUnFichier(regles, motsPriorite, groupe);
}

} // namespace

void ExecuterCochage(const ReglesCochage& regles, PlanCochage& plan, std::atomic<int32_t>& position,
                     std::stop_token arret) {
    // Keeping one file applies only in duplicates mode. The priority words are split once per run,
    // not once per group.
    const bool garderUn = regles.GarderUnFichier && plan.ModeDoublons;
    const std::vector<std::string> motsPriorite =
        garderUn ? DecouperMots(regles.TextePriorite) : std::vector<std::string>{};
    const std::span<uint8_t> coches(plan.Coches);
    std::vector<FichierGroupe> groupe;
    size_t debut = 0;
    for (const int32_t finGroupe : plan.FinsGroupes) {
        const auto fin = static_cast<size_t>(finGroupe);
        for (size_t i = debut; i < fin; ++i) {
            if (arret.stop_requested())
                return;
            const CheminFichier chemin = plan.Etat->CheminDe(FichierDe(plan, plan.Elements[i]));
            coches[i] = regles.EtatApres(chemin.Nom, chemin.Emplacement(), coches[i] != 0);
            // Relaxed ordering is enough because position is only a progress count.
            position.fetch_add(1, std::memory_order_relaxed);
        }
        // Only a group the rules left fully checked loses a check. FichierGarde turns the kept
        // file's index within the group into a row index: index 2 in a group starting at row 10
        // unchecks row 12.
        if (garderUn && ToutCoche(coches.subspan(debut, fin - debut)))
            coches[FichierGarde(regles, motsPriorite, plan, debut, fin, groupe)] = 0;
        debut = fin;
    }
}
