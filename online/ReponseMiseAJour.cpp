/*
 * Splits the update service's answer on "-|-" and reads its fields by position, each reader
 * tolerating an answer too short for it.
 */
#include "online/ReponseMiseAJour.h"

#include "common/DecouperTexte.h"
#include "common/Messages.h"

#include <charconv>

namespace {

constexpr const char* kMarqueur = "<<<<>MAJ<>>>>";

// The marker must be the whole first field.
bool Marquee(const ReponseMiseAJour& reponse) {
    return !reponse.empty() && reponse[0] == kMarqueur;
}

} // namespace

ReponseMiseAJour DecouperReponseMiseAJour(const std::string& texte) {
    return DecouperTexte(texte, "-|-");
}

bool SecoursNecessaire(const ReponseMiseAJour& reponse) {
    // An answer with the marker and exactly four fields asks for no fallback yet is not usable, so
    // the check ends there.
    return reponse.size() < 4 || !Marquee(reponse);
}

bool ReponseUtilisable(const ReponseMiseAJour& reponse) {
    return reponse.size() >= 5 && Marquee(reponse);
}

int VersionOfferte(const ReponseMiseAJour& reponse) {
    if (reponse.size() < 3) {
        return 0;
    }
    std::string_view texte = reponse[2];
    // from_chars takes no leading '+', so it is stripped by hand, and "+-3" is refused rather than
    // read as -3. "+7" gives 7; "7a" gives 0 because parsing stops before the end.
    if (!texte.empty() && texte.front() == '+') {
        texte.remove_prefix(1);
        if (!texte.empty() && texte.front() == '-') {
            return 0;
        }
    }
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size() ? valeur : 0;
}

bool MiseAJourObligatoire(const ReponseMiseAJour& reponse) {
    return reponse.size() > 1 && reponse[1] == "obligatoire";
}

std::string AnnonceMiseAJour(const ReponseMiseAJour& reponse, const std::string& versionTexte) {
    // A missing field reads as empty, so a short answer still gives an announcement.
    const auto champ = [&](size_t i) { return i < reponse.size() ? reponse[i] : std::string(); };
    return Message(401) + versionTexte + Message(402) + champ(1) + "\n" + champ(3);
}

std::string QuestionMiseAJour(const ReponseMiseAJour& reponse, const std::string& versionTexte) {
    return AnnonceMiseAJour(reponse, versionTexte) + Message(403);
}

std::vector<FichierATelecharger> ListeTelechargement(const ReponseMiseAJour& reponse) {
    std::vector<FichierATelecharger> fichiers;
    if (reponse.size() < 5) {
        return fichiers;
    }
    const auto elements = DecouperTexte(reponse[4], "-!-");
    // "a-!-u1-!-b" gives the pair (a, u1) and drops b.
    for (size_t i = 0; i + 1 < elements.size(); i += 2) {
        fichiers.push_back({elements[i], elements[i + 1]});
    }
    return fichiers;
}

bool NomFichierSimple(const std::string& nom) {
    // The length 4 keeps the NUL in the set; a plain literal would end before it.
    return !nom.empty() && nom != "." && nom != ".." &&
           nom.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}
