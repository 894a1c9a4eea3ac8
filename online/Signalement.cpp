#include "online/Signalement.h"

#include "engine/EtatRecherche.h"
#include "online/RequetesEnLigne.h"

namespace {

// The import's stage once every line of the list has been read.
constexpr int kImportationLue = 2;

void Envoyer(const ReglagesEnLigne& reglages, const std::string& url) {
    static_cast<void>(ObtenirTexte(url, reglages.DelaisRequete));
}

} // namespace

void SignalerErreurRecherche(const ReglagesEnLigne& reglages, int versionNumero,
                             const EtatRecherche& etat) {
    if (etat.Arret != ARRET_ERREUR_INTERNE) {
        return;
    }
    const CompteursRecherche compteurs{etat.NbFichiers, etat.NbDupliques, etat.Etape,
                                       etat.nbRelanceA, etat.nbRelanceR,  etat.nbRelanceMI};
    Envoyer(reglages, UrlSignalementRecherche(reglages.ServeurWeb, versionNumero, compteurs));
}

void SignalerErreurImportation(const ReglagesEnLigne& reglages, int versionNumero,
                               const EtatRecherche& etat) {
    if (etat.Arret != ARRET_ERREUR_INTERNE || etat.Etape >= kImportationLue) {
        return;
    }
    Envoyer(reglages, UrlSignalementImportation(reglages.ServeurWeb, versionNumero, etat.Etape));
}
