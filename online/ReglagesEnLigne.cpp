/*
 * Reads each server, the contact address and the key with its default, then turns the three time
 * limits from seconds into milliseconds.
 */
#include "online/ReglagesEnLigne.h"

#include "common/FichierIni.h"

namespace {

// A key of the section, with the text used when the file lacks it.
struct Cle {
    const char* Nom;
    const char* Defaut;
};

constexpr Cle kServeurMiseAJour{"ServeurMiseAJour", "https://maj.pairfind.example.org"};
constexpr Cle kServeurSecours{"ServeurSecours", "https://maj2.pairfind.example.org"};
constexpr Cle kServeurWeb{"ServeurWeb", "https://pairfind.example.org"};
constexpr Cle kAdresseContact{"Contact", "contact@pairfind.example.org"};
constexpr Cle kClePublique{"ClePublique", ""};

// Seconds.
constexpr int kDelaiConnexion = 10;
constexpr int kDelaiRequete = 20;
constexpr int kDelaiTelechargement = 600;

std::string Lire(const FichierIni& options, const Cle& cle) {
    return options.LireTexte(kSectionEnLigne, cle.Nom, cle.Defaut);
}

// A time limit that is not a positive number of seconds keeps the default:
// a request must never wait for ever.
long LireDelaiMs(const FichierIni& options, const char* cle, int defaut) {
    // For example DelaiRequete=0 or -5 gives the 20-second default, 20000 ms; 30 gives 30000.
    const int secondes = options.LireEntier(kSectionEnLigne, cle, defaut);
    return 1000L * (secondes > 0 ? secondes : defaut);
}

} // namespace

ReglagesEnLigne LireReglagesEnLigne(const FichierIni& options) {
    ReglagesEnLigne reglages;
    reglages.ServeurMiseAJour = Lire(options, kServeurMiseAJour);
    reglages.ServeurSecours = Lire(options, kServeurSecours);
    reglages.ServeurWeb = Lire(options, kServeurWeb);
    reglages.AdresseContact = Lire(options, kAdresseContact);
    reglages.ClePublique = Lire(options, kClePublique);
    // One connection limit serves both the request and the download pairs; only their second
    // limits differ.
    const long connexion = LireDelaiMs(options, "DelaiConnexion", kDelaiConnexion);
    reglages.DelaisRequete = {connexion, LireDelaiMs(options, "DelaiRequete", kDelaiRequete)};
    reglages.DelaisTelechargement = {
        connexion, LireDelaiMs(options, "DelaiTelechargement", kDelaiTelechargement)};
    return reglages;
}
