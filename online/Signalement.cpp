/*
 * Turns a search's end state into a problem-report URL only when it stopped on an internal error,
 * and sends such a report.
 */
#include "online/Signalement.h"

#include "engine/EtatRecherche.h"
#include "online/RequetesEnLigne.h"

namespace {

// The import's stage once every line of the list has been read.
constexpr int kImportationLue = 2;

} // namespace

std::optional<std::string> SignalementRecherche(const ReglagesEnLigne& reglages, int versionNumero,
                                                const EtatRecherche& etat) {
    if (etat.Arret != ARRET_ERREUR_INTERNE) {
        return std::nullopt;
    }
    // The counters follow the order of CompteursRecherche's fields.
    const CompteursRecherche compteurs{etat.NbFichiers, etat.NbDupliques, etat.Etape,
                                       etat.nbRelanceA, etat.nbRelanceR,  etat.nbRelanceMI};
    return UrlSignalementRecherche(reglages.ServeurWeb, versionNumero, compteurs);
}

std::optional<std::string> SignalementImportation(const ReglagesEnLigne& reglages,
                                                  int versionNumero, const EtatRecherche& etat) {
    // An internal error at or past stage 2, once the list has been read, is not reported as an
    // import error.
    if (etat.Arret != ARRET_ERREUR_INTERNE || etat.Etape >= kImportationLue) {
        return std::nullopt;
    }
    return UrlSignalementImportation(reglages.ServeurWeb, versionNumero, etat.Etape);
}

void EnvoyerSignalement(const ReglagesEnLigne& reglages, const std::string& url) {
    // The answer is discarded, and no stop function is passed, so the request runs until it ends
    // or reaches its time limit.
    static_cast<void>(ObtenirTexte(url, reglages.DelaisRequete));
}
