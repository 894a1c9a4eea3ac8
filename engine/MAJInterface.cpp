#include "engine/MAJInterface.h"

// Each pass asks for a refresh, reports a unit done, then waits up to 200 ms, waking early once
// listing starts.
void ExecuterMAJInterface(const ContexteTravail& contexte) {
    while (contexte.Etat.Etape.load() < 4 && !contexte.Arrete()) {
        contexte.Suivi.RafraichirInterface();
        contexte.UniteFaite(Travailleur::MAJInterface);
        contexte.Patienter([&] { return contexte.Etat.Etape.load() >= 4; },
                           std::chrono::milliseconds(200));
    }
}
