/*
 * Tests sending files to the freedesktop.org trash in a throw-away home, with the working folder
 * moved to an empty folder. It reads the files/ and info/ entries back to check the content, the
 * recorded origin, the name clashes and the refusals, and that nothing is left astray.
 */
#include "platform/Corbeille.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableTemporaire.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The original path an information file names, percent-encoding undone (the
// freedesktop.org trash format asks for it; some writers leave the path as it is).
std::string CheminDeLInformation(const std::string& info) {
    // Searching for "\nPath=" needs Path on its own line after another one, as the "[Trash Info]"
    // header puts it.
    const size_t debut = info.find("\nPath=");
    if (debut == std::string::npos)
        return {};
    // 6 is the length of "\nPath=". With no later newline, the length overflows past the end and
    // substr takes the rest of the text.
    const std::string brut = info.substr(debut + 6, info.find('\n', debut + 1) - debut - 6);
    std::string chemin;
    for (size_t i = 0; i < brut.size(); ++i) {
        // The test i + 2 < size only decodes a "%" followed by two characters; for "a%20b",
        // stoi("20", 16) gives 32, a space.
        if (brut[i] == '%' && i + 2 < brut.size()) {
            chemin += static_cast<char>(std::stoi(brut.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            chemin += brut[i];
        }
    }
    return chemin;
}

// The trash of a home made for the test, with the working folder elsewhere
// so that a file left astray there would be seen.
class CorbeilleTest : public ::testing::Test {
  protected:
    // m_maison is declared before m_home and m_donnees, so it exists when they read its path.
    // XDG_DATA_HOME names a folder not yet made, so the trash must create it.
    CorbeilleTest()
        : m_home("HOME", m_maison.Chemin().c_str()),
          m_donnees("XDG_DATA_HOME", m_maison.Chemin("donnees absentes").c_str()) {
        m_ancien = std::filesystem::current_path();
        // Working in an empty folder shows any file written by a relative path in the wrong place.
        std::filesystem::current_path(m_travail.Chemin());
    }
    // The working folder is put back even when a test's assertion ends it early.
    ~CorbeilleTest() override { std::filesystem::current_path(m_ancien); }

    [[nodiscard]] std::string Corbeille(const std::string& nom) const {
        return m_maison.Chemin("donnees absentes/Trash/" + nom);
    }

    DossierTemporaire m_maison;
    DossierTemporaire m_fichiers;
    DossierTemporaire m_travail;
    VariableTemporaire m_home;
    VariableTemporaire m_donnees;
    std::filesystem::path m_ancien;
};

// A name with a space checks both the file and its .trashinfo names, and the Path read back must
// equal the original path exactly.
TEST_F(CorbeilleTest, FichierVaDansLaCorbeilleAvecSonOrigine) {
    const std::string chemin = m_fichiers.Chemin("photo 1.jpg");
    EcrireFichier(chemin, "image");

    ASSERT_TRUE(EnvoyerALaCorbeille(chemin));
    EXPECT_FALSE(Existe(chemin));
    EXPECT_EQ(ContenuFichier(Corbeille("files/photo 1.jpg")), "image");
    const std::string info = ContenuFichier(Corbeille("info/photo 1.jpg.trashinfo"));
    EXPECT_NE(info.find("[Trash Info]"), std::string::npos);
    EXPECT_EQ(CheminDeLInformation(info), chemin) << info;
    EXPECT_TRUE(std::filesystem::is_empty(m_travail.Chemin()));
}

// Two files named "a" from different folders must both stay in the trash, so the second gets a
// name of its own.
TEST_F(CorbeilleTest, MemeNomDeuxFoisGardeLesDeux) {
    std::filesystem::create_directory(m_fichiers.Chemin("b"));
    EcrireFichier(m_fichiers.Chemin("a"), "1");
    EcrireFichier(m_fichiers.Chemin("b/a"), "2");
    ASSERT_TRUE(EnvoyerALaCorbeille(m_fichiers.Chemin("a")));
    ASSERT_TRUE(EnvoyerALaCorbeille(m_fichiers.Chemin("b/a")));
    size_t nombre = 0;
    for ([[maybe_unused]] const auto& entree :
         std::filesystem::directory_iterator(Corbeille("files")))
        ++nombre;
    EXPECT_EQ(nombre, 2u);
}

// A missing file and an empty path are refused. A name that is not valid UTF-8 is refused and the
// file keeps its content.
TEST_F(CorbeilleTest, EchecLaisseLeFichierEnPlace) {
    EXPECT_FALSE(EnvoyerALaCorbeille(m_fichiers.Chemin("absent")));
    EXPECT_FALSE(EnvoyerALaCorbeille(""));
    // A name that is not UTF-8 cannot be handed to the trash by name.
    const std::string brut = m_fichiers.Chemin("a\xff\xfe");
    EcrireFichier(brut, "x");
    EXPECT_FALSE(EnvoyerALaCorbeille(brut));
    EXPECT_EQ(ContenuFichier(brut), "x");
    EXPECT_TRUE(std::filesystem::is_empty(m_travail.Chemin()));
}

// With both HOME and XDG_DATA_HOME unset there is no trash to use: the call fails, the file stays
// and no trash appears in the working folder.
TEST(Corbeille, SansDossierDeDonneesNiMaisonRienNeBouge) {
    DossierTemporaire fichiers;
    DossierTemporaire travail;
    VariableTemporaire home("HOME", nullptr);
    VariableTemporaire donnees("XDG_DATA_HOME", nullptr);
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(travail.Chemin());
    EcrireFichier(fichiers.Chemin("a"), "x");
    EXPECT_FALSE(EnvoyerALaCorbeille(fichiers.Chemin("a")));
    EXPECT_EQ(ContenuFichier(fichiers.Chemin("a")), "x");
    EXPECT_TRUE(std::filesystem::is_empty(travail.Chemin()));
    // Only EXPECT checks come before, so this restore is always reached.
    std::filesystem::current_path(ancien);
}

} // namespace
