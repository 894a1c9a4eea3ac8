#include "results/ParcoursExport.h"

#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

void ParcourirPourExport(const ListeResultats& liste, const ParcoursExport& parcours) {
    const EtatRecherche& etat = liste.Etat();
    if (!etat.ModeDoublons) {
        parcours.Groupe(0);
        int32_t rang = 0;
        liste.PourChaqueLigne([&](IdLigne ligne) { parcours.Ligne(ligne, ++rang); });
        return;
    }
    int32_t numero = 0;
    const auto nombreGroupes = static_cast<size_t>(etat.NombreGroupes());
    for (size_t g = 0; g < nombreGroupes; ++g) {
        // Lignes only ever holds rows of the list; a row it would still name
        // after leaving the list is passed over rather than read.
        int32_t rang = 0;
        for (IdLigne ligne : etat.Groupes[g].Lignes) {
            if (!liste.EstListee(ligne))
                continue;
            if (rang == 0)
                parcours.Groupe(++numero);
            parcours.Ligne(ligne, ++rang);
        }
    }
}
