/*
 * Checks how the online settings are read from the [Internet] section of Option.ini. When the file
 * is missing, the defaults apply: three HTTPS server addresses on the project's domain, a contact
 * address, an empty public key, and positive time limits where the download limit is longer than
 * the request limit. When values are given, strings are taken as written and delays are read in
 * seconds.
 */
#include "online/ReglagesEnLigne.h"

#include "common/FichierIni.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <gtest/gtest.h>

namespace {

TEST(ReglagesEnLigne, DefautsSurDesHotesDuProjet) {
    DossierTemporaire dossier;
    // The temporary folder is empty, so Option.ini does not exist and every value comes from the
    // defaults.
    const auto reglages = LireReglagesEnLigne(FichierIni(dossier.Chemin("Option.ini")));
    for (const auto& serveur :
         {reglages.ServeurMiseAJour, reglages.ServeurSecours, reglages.ServeurWeb}) {
        // rfind with start position 0 can only match at the very beginning, so this checks the
        // prefix.
        EXPECT_EQ(serveur.rfind("https://", 0), 0u) << serveur;
        EXPECT_NE(serveur.find("pairfind.example.org"), std::string::npos) << serveur;
    }
    EXPECT_EQ(reglages.AdresseContact, "contact@pairfind.example.org");
    EXPECT_TRUE(reglages.ClePublique.empty());
    EXPECT_GT(reglages.DelaisRequete.TotalMs, 0);
    EXPECT_GT(reglages.DelaisTelechargement.TotalMs, reglages.DelaisRequete.TotalMs);
}

TEST(ReglagesEnLigne, LusDansLaSectionInternet) {
    DossierTemporaire dossier;
    EcrireFichier(
        dossier.Chemin("Option.ini"),
        "[Internet]\r\nServeurMiseAJour=http://127.0.0.1:8000\r\nServeurSecours=http://b\r\n"
        "ServeurWeb=http://c\r\nContact=moi@ici\r\nClePublique=abcd\r\nDelaiConnexion=3\r\n"
        "DelaiRequete=0\r\nDelaiTelechargement=x\r\n");
    const auto reglages = LireReglagesEnLigne(FichierIni(dossier.Chemin("Option.ini")));
    EXPECT_EQ(reglages.ServeurMiseAJour, "http://127.0.0.1:8000");
    EXPECT_EQ(reglages.ServeurSecours, "http://b");
    EXPECT_EQ(reglages.ServeurWeb, "http://c");
    EXPECT_EQ(reglages.AdresseContact, "moi@ici");
    EXPECT_EQ(reglages.ClePublique, "abcd");
    // DelaiConnexion=3 is read in seconds: 3 gives 3000 ms.
    EXPECT_EQ(reglages.DelaisRequete.ConnexionMs, 3000);
    // A time limit of 0 or not a number keeps the default: never unlimited.
    EXPECT_EQ(reglages.DelaisRequete.TotalMs, 20000);
    // "x" is not a number, so the download limit keeps its default of 600000 ms.
    EXPECT_EQ(reglages.DelaisTelechargement.TotalMs, 600000);
}

} // namespace
