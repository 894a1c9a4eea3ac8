#pragma once

#include <string>
#include <utility>
#include <vector>

// The requests of the online services: a server's base address, a path, and
// a query whose values are percent-encoded one by one, & and = included, so
// that every value arrives whole whatever it holds.

using ParametresRequete = std::vector<std::pair<std::string, std::string>>;

[[nodiscard]] std::string ConstruireUrl(const std::string& serveur, const std::string& chemin,
                                        const ParametresRequete& parametres);

// What the update and feedback requests say about the computer and the
// running program.
struct IdentiteProgramme {
    int VersionNumero = 0;
    // Empty when longer than 15 characters or unknown.
    std::string NomOrdinateur;
    // The name of the interface language, as its menu shows it ("Français").
    std::string Langue;
};

[[nodiscard]] std::string UrlMiseAJour(const std::string& serveur,
                                       const IdentiteProgramme& identite);
// The fallback server is told the version only.
[[nodiscard]] std::string UrlMiseAJourSecours(const std::string& serveur, int versionNumero);
[[nodiscard]] std::string UrlAvis(const std::string& serveur, const std::string& message,
                                  const std::string& email, const IdentiteProgramme& identite);

// The counters a problem report carries.
struct CompteursRecherche {
    int NbFichiers = 0;
    int NbDupliques = 0;
    int Etape = 0;
    int nbRelanceA = 0;
    int nbRelanceR = 0;
    int nbRelanceMI = 0;
};

[[nodiscard]] std::string UrlSignalementRecherche(const std::string& serveur, int versionNumero,
                                                  const CompteursRecherche& compteurs);
[[nodiscard]] std::string UrlSignalementImportation(const std::string& serveur, int versionNumero,
                                                    int etape);

// The server confirms a feedback with exactly this body, nothing around it.
[[nodiscard]] bool AvisConfirme(const std::string& reponse);
