/*
 * Sends the feedback by fetching its URL within the request delay. No answer, or an answer
 * AvisConfirme rejects, gives false.
 */
#include "online/Avis.h"

bool EnvoyerAvis(const ReglagesEnLigne& reglages, const std::string& message,
                 const std::string& email, const IdentiteProgramme& identite) {
    const auto reponse = ObtenirTexte(UrlAvis(reglages.ServeurWeb, message, email, identite),
                                      reglages.DelaisRequete);
    return reponse && AvisConfirme(*reponse);
}
