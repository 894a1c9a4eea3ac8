/*
 * Decides whether a run may start, and the state each row ends in under the tab that was shown
 * when the rules were read.
 */
#include "checking/ReglesCochage.h"

#include "checking/EntreeDossierCochage.h"
#include "checking/MotsCochage.h"

bool ReglesCochage::PeutDemarrer(int32_t nombreLignes) const {
    if (nombreLignes <= 0)
        return false;
    if (OngletAffiche == Onglet::ParDossier)
        return !Dossiers.empty();
    return ToutCocher || (CocherParMots && !MotsCocher.empty()) ||
           (DecocherParMots && !MotsDecocher.empty());
}

bool ReglesCochage::EtatApres(std::string_view nom, std::string_view emplacement,
                              bool coche) const {
    if (OngletAffiche == Onglet::ParDossier) {
        // The first entry that matches the row's location decides. On this tab the word rules are
        // never looked at.
        for (const std::string& entree : Dossiers)
            if (EntreeCorrespond(entree, emplacement))
                return CocherDossiers;
        return coche;
    }
    if (DecocherParMots && UnMotCorrespond(nom, MotsDecocher))
        return false;
    if (ToutCocher)
        return true;
    if (CocherParMots && UnMotCorrespond(nom, MotsCocher))
        return true;
    return coche;
}
