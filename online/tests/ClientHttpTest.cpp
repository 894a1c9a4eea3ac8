/*
 * Calls ObtenirTexte and ObtenirVersFichier against a local test server. The tests cover
 * byte-exact bodies, HTTP errors, time limits, a stop test, which schemes are accepted and
 * streaming into a file descriptor.
 */
#include "platform/ClientHttp.h"

#include "online/tests/ServeurHttpEssai.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const DelaisHttp kDelais{2000, 2000};

TEST(ClientHttp, TexteEtEchecs) {
    ServeurHttpEssai serveur;
    // The body is built with an explicit length of 5 so the NUL byte stays in. The same bytes, CR
    // LF included, must come back unchanged.
    serveur.Repondre("/ok", std::string("a\0b\r\n", 5));
    serveur.Repondre("/erreur", ServeurHttpEssai::Reponse{500, "panne", false, {}});
    EXPECT_EQ(ObtenirTexte(serveur.Adresse() + "/ok?x=1", kDelais), std::string("a\0b\r\n", 5));
    EXPECT_FALSE(ObtenirTexte(serveur.Adresse() + "/erreur", kDelais));
    // A path with no answer registered fails in the same way as the 500 answer.
    EXPECT_FALSE(ObtenirTexte(serveur.Adresse() + "/absent", kDelais));
    // The server records each path with its query string, failures included.
    EXPECT_EQ(serveur.Requetes(), (std::vector<std::string>{"/ok?x=1", "/erreur", "/absent"}));
}

TEST(ClientHttp, DelaiDepasse) {
    ServeurHttpEssai serveur;
    serveur.Repondre("/muet", ServeurHttpEssai::Reponse{200, "", true, {}});
    // The server never answers, so the one-second limits end the call with no result.
    EXPECT_FALSE(ObtenirTexte(serveur.Adresse() + "/muet", {1000, 1000}));
}

TEST(ClientHttp, ArretAbandonne) {
    ServeurHttpEssai serveur;
    serveur.Repondre("/muet", ServeurHttpEssai::Reponse{200, "", true, {}});
    // The stop test is true from the start, so the call must give up. Waiting out the 60-second
    // delays would show up as a very slow test.
    EXPECT_FALSE(ObtenirTexte(serveur.Adresse() + "/muet", {60000, 60000}, [] { return true; }));
}

TEST(ClientHttp, SeulsHttpEtHttps) {
    DossierTemporaire dossier;
    const std::string local = dossier.Chemin("secret");
    EcrireFichier(local, "secret");
    EXPECT_FALSE(ObtenirTexte("file://" + local, kDelais));
    EXPECT_FALSE(ObtenirTexte("ftp://127.0.0.1:1/x", kDelais));
}

TEST(ClientHttp, CorpsDansUnFichier) {
    ServeurHttpEssai serveur;
    const std::string gros(300000, 'x');
    serveur.Repondre("/gros", gros);
    DossierTemporaire dossier;
    const std::string cible = dossier.Chemin("cible");
    const int descripteur = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descripteur, 0);
    EXPECT_TRUE(ObtenirVersFichier(serveur.Adresse() + "/gros", descripteur, kDelais));
    // The failed second request writes to the same descriptor as the first.
    EXPECT_FALSE(ObtenirVersFichier(serveur.Adresse() + "/absent", descripteur, kDelais));
    ::close(descripteur);
    // The file holds exactly the 300000 bytes of the first body, so the failed request added
    // nothing to it.
    EXPECT_EQ(ContenuFichier(cible), gros);
}

} // namespace
