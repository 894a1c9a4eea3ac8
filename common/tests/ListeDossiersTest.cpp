#include "common/ListeDossiers.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <gtest/gtest.h>

namespace {

class ListeDossiersTest : public ::testing::Test {
  protected:
    [[nodiscard]] std::string Octets() const { return ContenuFichier(m_chemin); }

    DossierTemporaire m_dossier;
    std::string m_chemin = m_dossier.Chemin("Dossier.ini");
};

// Every folder comes back as it was: "=" in a name, names that differ only
// by letter case, blanks and accents inside names.
TEST_F(ListeDossiersTest, AllerRetourExact) {
    const std::vector<std::string> entrees = {"/d/a=b/*",   "/d/Photos/*", "/d/photos/*",
                                              "/d/PHOTOS/", "/d/x = y/",   "/d/été;[n]/*",
                                              "/d/fin=/*"};
    ASSERT_FALSE(EcrireListeDossiers(m_chemin, entrees));
    EXPECT_EQ(LireListeDossiers(m_chemin), entrees);
    EXPECT_EQ(Octets(), "[Liste]\r\n/d/a=b/*=\r\n/d/Photos/*=\r\n/d/photos/*=\r\n/d/PHOTOS/=\r\n"
                        "/d/x = y/=\r\n/d/été;[n]/*=\r\n/d/fin=/*=\r\n");
}

TEST_F(ListeDossiersTest, RemplaceLaSectionEtGardeLeReste) {
    EcrireFichier(
        m_chemin,
        "; gardé\r\n[Liste]\r\n/ancien/*=\r\n[Autre]\r\nCle=Valeur\r\n[liste]\r\n/x/=\r\n");
    ASSERT_FALSE(EcrireListeDossiers(m_chemin, {"/nouveau/*", "/nouveau/*"}));
    EXPECT_EQ(Octets(), "; gardé\r\n[Autre]\r\nCle=Valeur\r\n[Liste]\r\n/nouveau/*=\r\n");
    EXPECT_EQ(LireListeDossiers(m_chemin), std::vector<std::string>{"/nouveau/*"});
}

// A line break cannot be held by one line: written as in exported lists,
// the entry never comes back as another folder.
TEST_F(ListeDossiersTest, SautDeLigneNeDonnePasUnAutreDossier) {
    ASSERT_FALSE(EcrireListeDossiers(m_chemin, {"/d/a\nb/*"}));
    EXPECT_EQ(LireListeDossiers(m_chemin), std::vector<std::string>{"/d/a\xE2\x90\x8A"
                                                                    "b/*"});
}

TEST_F(ListeDossiersTest, FichierAbsentOuSansSection) {
    EXPECT_TRUE(LireListeDossiers(m_chemin).empty());
    EcrireFichier(m_chemin, "[Autre]\r\n/a/=\r\n");
    EXPECT_TRUE(LireListeDossiers(m_chemin).empty());
}

} // namespace
