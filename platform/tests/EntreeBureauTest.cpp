/*
 * Checks the desktop entries that offer the program for folders in file managers. It covers the
 * file name derived from the command text, the exact content and Exec escaping, the rebuilt type
 * cache, and where the applications folder lies. Each fixture test points XDG_DATA_HOME at a
 * temporary folder, so entries are written there and nothing touches the user's own folders.
 */
#include "platform/EntreeBureau.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableTemporaire.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kFrancais = "Rechercher des fichiers dupliqués ou uniques";
const std::string kAnglais = "Find duplicate or unique files";

// Desktop entries go to a temporary data folder, never the user's.
class EntreeBureauTest : public ::testing::Test {
  protected:
    DossierTemporaire m_dossier;
    // This is declared after m_dossier because members are built in declaration order, so the
    // folder exists before its path is read here.
    VariableTemporaire m_donnees{"XDG_DATA_HOME", m_dossier.Chemin("donnees").c_str()};
};

TEST(NomEntreeBureau, DeriveDuTexteDeLaCommande) {
    EXPECT_EQ(NomEntreeBureau(kFrancais),
              "pairfind-rechercher-des-fichiers-dupliques-ou-uniques.desktop");
    EXPECT_EQ(NomEntreeBureau(kAnglais), "pairfind-find-duplicate-or-unique-files.desktop");
    // The text is lowercased and its accents folded (Œ to oe, À to a, Ç to c). Each run of other
    // characters becomes one dash and outer runs are dropped, which gives "oeuvre-a-ca".
    EXPECT_EQ(NomEntreeBureau("  Œuvre: À/Ça!  "), "pairfind-oeuvre-a-ca.desktop");
}

TEST_F(EntreeBureauTest, CreerTesterSupprimerParLangue) {
    const auto executable = m_dossier.Chemin("prog/Pairfind");
    EXPECT_FALSE(EntreeBureauExiste(kFrancais));
    ASSERT_TRUE(CreerEntreeBureau(kFrancais, executable));
    ASSERT_TRUE(CreerEntreeBureau(kAnglais, executable));
    // Entries land in the applications subfolder of XDG_DATA_HOME.
    const auto chemin = m_dossier.Chemin("donnees/applications/") + NomEntreeBureau(kFrancais);
    EXPECT_EQ(CheminEntreeBureau(kFrancais), chemin);
    EXPECT_EQ(ContenuFichier(chemin), "[Desktop Entry]\n"
                                      "Type=Application\n"
                                      "Name=Rechercher des fichiers dupliqués ou uniques\n"
                                      "Exec=\"" +
                                          executable +
                                          "\" %f\n"
                                          "MimeType=inode/directory;\n"
                                          "NoDisplay=true\n"
                                          "Terminal=false\n");
    EXPECT_TRUE(EntreeBureauExiste(kFrancais));
    SupprimerEntreeBureau(kFrancais);
    EXPECT_FALSE(EntreeBureauExiste(kFrancais));
    // The two languages have separate entry files, so removing one leaves the other.
    EXPECT_TRUE(EntreeBureauExiste(kAnglais));
    // Removing an entry that is already gone is allowed.
    SupprimerEntreeBureau(kFrancais);
}

TEST_F(EntreeBureauTest, CheminDeLExecutableEchappeDansExec) {
    ASSERT_TRUE(CreerEntreeBureau(kAnglais, "/opt/mes progs/\"a\" $HOME `x` 100%\\Pairfind"));
    const auto contenu = ContenuFichier(CheminEntreeBureau(kAnglais));
    // In the quoted Exec value, each quote, dollar, backquote and backslash gets a backslash, and
    // the general string escaping of desktop files then doubles every backslash; % becomes %%. So
    // "a" is written as \\"a\\" and the single backslash as four.
    EXPECT_NE(contenu.find("\nExec=\"/opt/mes progs/\\\\\"a\\\\\" \\\\$HOME \\\\`x\\\\` "
                           "100%%\\\\\\\\Pairfind\" %f\n"),
              std::string::npos)
        << contenu;
}

// File managers list the applications of folders from the cache of the
// applications folder: creating or removing the entry rebuilds it.
TEST_F(EntreeBureauTest, LeCacheDesTypesSuitLEntree) {
    if (std::system("command -v update-desktop-database >/dev/null") != 0) {
        GTEST_SKIP() << "update-desktop-database is not installed";
    }
    const auto cache = m_dossier.Chemin("donnees/applications/mimeinfo.cache");
    ASSERT_TRUE(CreerEntreeBureau(kAnglais, "/x/Pairfind"));
    // The cache maps inode/directory to the entry's file name.
    EXPECT_NE(ContenuFichier(cache).find("inode/directory=" + NomEntreeBureau(kAnglais)),
              std::string::npos);
    SupprimerEntreeBureau(kAnglais);
    EXPECT_EQ(ContenuFichier(cache).find(NomEntreeBureau(kAnglais)), std::string::npos);
}

TEST_F(EntreeBureauTest, SansXdgDataHomeLeDossierPersonnel) {
    const VariableTemporaire home("HOME", m_dossier.Chemin("maison").c_str());
    // An empty and a relative XDG_DATA_HOME are both ignored in favour of
    // HOME/.local/share/applications/.
    for (const char* valeur : {"", "relatif/donnees"}) {
        ::setenv("XDG_DATA_HOME", valeur, 1);
        EXPECT_EQ(DossierApplications(),
                  m_dossier.Chemin("maison") + "/.local/share/applications/");
    }
    ::unsetenv("XDG_DATA_HOME");
    // With the variable unset, creating an entry also makes the missing folders under the home
    // folder, which did not exist before.
    ASSERT_TRUE(CreerEntreeBureau(kFrancais, "/x/Pairfind"));
    EXPECT_TRUE(fs::exists(m_dossier.Chemin("maison/.local/share/applications/") +
                           NomEntreeBureau(kFrancais)));
}

TEST_F(EntreeBureauTest, DossierImpossibleACreerDonneEchec) {
    std::ofstream(m_dossier.Chemin("fichier")) << "x";
    ::setenv("XDG_DATA_HOME", m_dossier.Chemin("fichier").c_str(), 1);
    EXPECT_FALSE(CreerEntreeBureau(kFrancais, "/x/Pairfind"));
    EXPECT_FALSE(EntreeBureauExiste(kFrancais));
}

} // namespace
