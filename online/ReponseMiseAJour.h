#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The update service's answer: fields separated by "-|-", the first being
// the marker "<<<<>MAJ<>>>>", then "obligatoire" or the offered version's
// label, the offered version number, a text for the user, and the download
// list (file names and URLs separated by "-!-").
using ReponseMiseAJour = std::vector<std::string>;

[[nodiscard]] ReponseMiseAJour DecouperReponseMiseAJour(const std::string& texte);

// An answer with fewer than 4 fields or without the marker makes the program
// ask the fallback server.
[[nodiscard]] bool SecoursNecessaire(const ReponseMiseAJour& reponse);
// Only an answer with the marker and at least 5 fields is acted upon.
[[nodiscard]] bool ReponseUtilisable(const ReponseMiseAJour& reponse);

// Field 2 as a whole decimal number (an optional sign, then digits only);
// any other text, or one out of range, counts as 0.
[[nodiscard]] int VersionOfferte(const ReponseMiseAJour& reponse);
// Field 1 is exactly "obligatoire", letter case counting.
[[nodiscard]] bool MiseAJourObligatoire(const ReponseMiseAJour& reponse);

// The lines that announce a newer version: the running and the offered
// version, then field 3.
[[nodiscard]] std::string AnnonceMiseAJour(const ReponseMiseAJour& reponse,
                                           const std::string& versionTexte);
// The announcement followed by the request to download.
[[nodiscard]] std::string QuestionMiseAJour(const ReponseMiseAJour& reponse,
                                            const std::string& versionTexte);

struct FichierATelecharger {
    std::string Nom;
    std::string Url;
};

// Field 4, taken two items at a time; an odd last item is left out.
[[nodiscard]] std::vector<FichierATelecharger> ListeTelechargement(const ReponseMiseAJour& reponse);

// A name the download may write in the program folder: not empty, no "/",
// "\", ":" or NUL, and neither "." nor "..".
[[nodiscard]] bool NomFichierSimple(const std::string& nom);
