// Any bytes as the update server's answer, read the way the update check
// reads it: no crash, no undefined behaviour, a version number only from a
// whole decimal field, and no download name that leads out of the program
// folder.
#include "online/ReponseMiseAJour.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void Verifier(bool condition) {
    if (!condition)
        std::abort();
}

// Field 2 is "+"/"-" then digits only, and names the number given.
bool VersionEcrite(const ReponseMiseAJour& reponse, int version) {
    const std::string& texte = reponse[2];
    const std::size_t debut = !texte.empty() && (texte[0] == '+' || texte[0] == '-') ? 1 : 0;
    if (texte.size() == debut || texte.find_first_not_of("0123456789", debut) != std::string::npos)
        return false;
    errno = 0;
    char* fin = nullptr;
    const long long valeur = std::strtoll(texte.c_str(), &fin, 10);
    return errno == 0 && fin == texte.c_str() + texte.size() && valeur == version;
}

// A name accepted for a download is written in the program folder itself.
bool DansLeDossier(const std::string& nom) {
    const std::filesystem::path dossier = "/programme";
    const std::filesystem::path cible = (dossier / nom).lexically_normal();
    return cible.parent_path() == dossier && cible.filename() == nom;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const ReponseMiseAJour reponse = DecouperReponseMiseAJour(texte);
    for (const std::string& champ : reponse)
        Verifier(champ.find("-|-") == std::string::npos);

    Verifier(!ReponseUtilisable(reponse) || !SecoursNecessaire(reponse));
    if (const int version = VersionOfferte(reponse); version != 0)
        Verifier(VersionEcrite(reponse, version));
    static_cast<void>(MiseAJourObligatoire(reponse));
    const std::string annonce = AnnonceMiseAJour(reponse, "1.0.0");
    Verifier(QuestionMiseAJour(reponse, "1.0.0").starts_with(annonce));

    const auto fichiers = ListeTelechargement(reponse);
    Verifier(reponse.size() >= 5 || fichiers.empty());
    for (const FichierATelecharger& fichier : fichiers) {
        Verifier(fichier.Nom.find("-!-") == std::string::npos);
        Verifier(fichier.Url.find("-!-") == std::string::npos);
        if (NomFichierSimple(fichier.Nom))
            Verifier(DansLeDossier(fichier.Nom));
    }
    return 0;
}
