#include "checking/ExecutionCochage.h"

#include "checking/GarderUnFichier.h"
#include "checking/MotsCochage.h"

#include <algorithm>
#include <span>

namespace {

bool ToutCoche(std::span<const uint8_t> coches) {
    return std::all_of(coches.begin(), coches.end(), [](uint8_t coche) { return coche != 0; });
}

} // namespace

void ExecuterCochage(const ReglesCochage& regles, PlanCochage& plan, std::atomic<int32_t>& position,
                     std::stop_token arret) {
    const bool garderUn = regles.GarderUnFichier && plan.ModeDoublons;
    const std::vector<std::string> motsPriorite =
        garderUn ? DecouperMots(regles.TextePriorite) : std::vector<std::string>{};
    const std::span<const ElementCochage> elements(plan.Elements);
    const std::span<uint8_t> coches(plan.Coches);
    size_t debut = 0;
    for (const int32_t fin : plan.FinsGroupes) {
        for (size_t i = debut; i < static_cast<size_t>(fin); ++i) {
            if (arret.stop_requested())
                return;
            const ElementCochage& element = elements[i];
            coches[i] = regles.EtatApres(element.Nom, element.Emplacement, coches[i] != 0);
            position.fetch_add(1, std::memory_order_relaxed);
        }
        const size_t nombre = static_cast<size_t>(fin) - debut;
        if (garderUn && ToutCoche(coches.subspan(debut, nombre)))
            coches[debut + GarderUnFichier(regles, motsPriorite, elements.subspan(debut, nombre))] =
                0;
        debut = static_cast<size_t>(fin);
    }
}
