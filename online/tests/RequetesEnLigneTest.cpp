/*
 * Checks the request URLs built for the update check, the fallback check, user feedback and error
 * reports. It also checks the exact confirmation text expected after feedback is sent. Every value
 * taken from the user or the machine is percent-encoded, so it cannot add or split query
 * parameters.
 */
#include "online/RequetesEnLigne.h"

#include <gtest/gtest.h>

namespace {

const IdentiteProgramme kIdentite{125, "poste 1", "Français"};

TEST(RequetesEnLigne, DemandeDeMiseAJour) {
    // The trailing slash of the server address is not doubled. The space in the computer name
    // becomes %20, and "ç" is sent as its two UTF-8 bytes.
    EXPECT_EQ(
        UrlMiseAJour("https://maj.exemple/", kIdentite),
        "https://maj.exemple/MAJ/MAJ.php?version=125&ComputerName=poste%201&lang=Fran%C3%A7ais");
    // The fallback request carries only the version, without the computer name or the language.
    EXPECT_EQ(UrlMiseAJourSecours("http://127.0.0.1:8080", 125),
              "http://127.0.0.1:8080/MAJ/MAJ.php?version=125");
}

TEST(RequetesEnLigne, AvisEncodeChaqueValeur) {
    struct Cas {
        std::string Message;
        std::string Email;
        std::string DebutRequete;
    };
    // Reserved characters are encoded, but "?", "/", ":" and "@" stay as written. An email of
    // "a&email=b" therefore stays a single value instead of adding a second email parameter.
    const Cas cas[] = {
        {"a\r\nb", "", "message=a%0D%0Ab&email=&"},
        {"é", "", "message=%C3%A9&"},
        {"1+1 = 2 % & co", "x@y.z", "message=1%2B1%20%3D%202%20%25%20%26%20co&email=x@y.z&"},
        {"<\"#{}|\\^[]`*>", "", "message=%3C%22%23%7B%7D%7C%5C%5E%5B%5D%60%2A%3E&"},
        {"?/:", "a&email=b", "message=?/:&email=a%26email%3Db&"},
    };
    for (const auto& c : cas) {
        const auto url = UrlAvis("http://h", c.Message, c.Email, kIdentite);
        const std::string debut = "http://h/COLLECTE/ameliorer.php?";
        ASSERT_EQ(url.substr(0, debut.size()), debut);
        EXPECT_EQ(url.substr(debut.size(), c.DebutRequete.size()), c.DebutRequete) << url;
    }
    EXPECT_EQ(UrlAvis("http://h", "m", "e", kIdentite),
              "http://h/COLLECTE/ameliorer.php?message=m&email=e&version=125&nomPC=poste%201"
              "&lang=Fran%C3%A7ais");
}

TEST(RequetesEnLigne, SignalementsDansLOrdre) {
    // The six numbers go out in the struct's order: nbfichier, nbdouble, avancement, nbRelanceA,
    // nbRelanceR, nbRelanceMI.
    EXPECT_EQ(UrlSignalementRecherche("http://h", 125, {12, 3, 1, 0, 2, 1}),
              "http://h/COLLECTE/collecte.php?raison=bug&version=125&nbfichier=12&nbdouble=3"
              "&avancement=1&nbRelanceA=0&nbRelanceR=2&nbRelanceMI=1");
    EXPECT_EQ(UrlSignalementImportation("http://h", 125, 1),
              "http://h/COLLECTE/collecte.php?raison=bugImportation&version=125&avancement=1");
}

TEST(RequetesEnLigne, ConfirmationExacte) {
    // Only the exact text confirms: a line ending, a leading space or a change of case all fail,
    // and so does an empty reply.
    EXPECT_TRUE(AvisConfirme("--->ok<---"));
    EXPECT_FALSE(AvisConfirme("--->ok<---\r\n"));
    EXPECT_FALSE(AvisConfirme("--->ok<---\n"));
    EXPECT_FALSE(AvisConfirme(" --->ok<---"));
    EXPECT_FALSE(AvisConfirme("--->OK<---"));
    EXPECT_FALSE(AvisConfirme(""));
}

} // namespace
