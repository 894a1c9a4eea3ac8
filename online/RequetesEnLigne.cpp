/*
 * Builds the URLs of the update check, its fallback, the feedback form and the two problem
 * reports, each a fixed path on a configured server followed by a query in the order given.
 */
#include "online/RequetesEnLigne.h"

#include "common/EncodageUrl.h"

namespace {

constexpr const char* kCheminMiseAJour = "/MAJ/MAJ.php";
constexpr const char* kCheminAvis = "/COLLECTE/ameliorer.php";
constexpr const char* kCheminSignalement = "/COLLECTE/collecte.php";

} // namespace

std::string ConstruireUrl(const std::string& serveur, const std::string& chemin,
                          const ParametresRequete& parametres) {
    std::string url = serveur;
    // Every path starts with "/", so all trailing slashes of the base are dropped; a base given
    // with or without them yields a single slash.
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    url += chemin;
    // The first pair opens the query with '?', each later one with '&'; with no pairs the URL ends
    // at the path. Keys are written as they are, only values are encoded.
    char separateur = '?';
    for (const auto& [cle, valeur] : parametres) {
        url += separateur;
        url += cle + "=" + EncoderValeurUrl(valeur);
        separateur = '&';
    }
    return url;
}

std::string UrlMiseAJour(const std::string& serveur, const IdentiteProgramme& identite) {
    return ConstruireUrl(serveur, kCheminMiseAJour,
                         {{"version", std::to_string(identite.VersionNumero)},
                          {"ComputerName", identite.NomOrdinateur},
                          {"lang", identite.Langue}});
}

std::string UrlMiseAJourSecours(const std::string& serveur, int versionNumero) {
    return ConstruireUrl(serveur, kCheminMiseAJour, {{"version", std::to_string(versionNumero)}});
}

std::string UrlAvis(const std::string& serveur, const std::string& message,
                    const std::string& email, const IdentiteProgramme& identite) {
    return ConstruireUrl(serveur, kCheminAvis,
                         {{"message", message},
                          {"email", email},
                          {"version", std::to_string(identite.VersionNumero)},
                          {"nomPC", identite.NomOrdinateur},
                          {"lang", identite.Langue}});
}

std::string UrlSignalementRecherche(const std::string& serveur, int versionNumero,
                                    const CompteursRecherche& compteurs) {
    // The field names are the server's own; raison is "bug" here and "bugImportation" for the
    // import, which sends only its stage besides the version.
    return ConstruireUrl(serveur, kCheminSignalement,
                         {{"raison", "bug"},
                          {"version", std::to_string(versionNumero)},
                          {"nbfichier", std::to_string(compteurs.NbFichiers)},
                          {"nbdouble", std::to_string(compteurs.NbDupliques)},
                          {"avancement", std::to_string(compteurs.Etape)},
                          {"nbRelanceA", std::to_string(compteurs.nbRelanceA)},
                          {"nbRelanceR", std::to_string(compteurs.nbRelanceR)},
                          {"nbRelanceMI", std::to_string(compteurs.nbRelanceMI)}});
}

std::string UrlSignalementImportation(const std::string& serveur, int versionNumero, int etape) {
    return ConstruireUrl(serveur, kCheminSignalement,
                         {{"raison", "bugImportation"},
                          {"version", std::to_string(versionNumero)},
                          {"avancement", std::to_string(etape)}});
}

bool AvisConfirme(const std::string& reponse) {
    // Any extra character, a trailing newline included, makes the comparison fail.
    return reponse == "--->ok<---";
}
