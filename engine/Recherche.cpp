/*
 * Skips the scan once Etape reaches 2; a stop or zero files ends the search before verification.
 */
#include "engine/Recherche.h"

#include "engine/Scanner.h"
#include "engine/Verifier.h"

void ExecuterRecherche(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    if (etat.Etape.load() < 2) {
        Scanner(contexte);
    }
    if (contexte.Arrete() || etat.NbFichiers.load() == 0) {
        TerminerRecherche(contexte);
        return;
    }
    Verifier(contexte);
}
