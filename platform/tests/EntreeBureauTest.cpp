#include "platform/EntreeBureau.h"

#include "platform/tests/DossierTemporaire.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kFrancais = "Rechercher des fichiers dupliqués ou uniques";
const std::string kAnglais = "Find duplicate or unique files";

std::string Lire(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

// Desktop entries go to a temporary data folder, never the user's.
class EntreeBureauTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* ancien = std::getenv("XDG_DATA_HOME")) {
            m_ancien = ancien;
        }
        ::setenv("XDG_DATA_HOME", m_dossier.Chemin("donnees").c_str(), 1);
    }
    void TearDown() override { ::setenv("XDG_DATA_HOME", m_ancien.c_str(), 1); }

    DossierTemporaire m_dossier;
    std::string m_ancien;
};

TEST(NomEntreeBureau, DeriveDuTexteDeLaCommande) {
    EXPECT_EQ(NomEntreeBureau(kFrancais),
              "pairfind-rechercher-des-fichiers-dupliques-ou-uniques.desktop");
    EXPECT_EQ(NomEntreeBureau(kAnglais), "pairfind-find-duplicate-or-unique-files.desktop");
    EXPECT_EQ(NomEntreeBureau("  Œuvre: À/Ça!  "), "pairfind-oeuvre-a-ca.desktop");
}

TEST_F(EntreeBureauTest, CreerTesterSupprimerParLangue) {
    const auto executable = m_dossier.Chemin("prog/Pairfind");
    EXPECT_FALSE(EntreeBureauExiste(kFrancais));
    ASSERT_TRUE(CreerEntreeBureau(kFrancais, executable));
    ASSERT_TRUE(CreerEntreeBureau(kAnglais, executable));
    const auto chemin = m_dossier.Chemin("donnees/applications/") + NomEntreeBureau(kFrancais);
    EXPECT_EQ(CheminEntreeBureau(kFrancais), chemin);
    EXPECT_EQ(Lire(chemin), "[Desktop Entry]\n"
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
    EXPECT_TRUE(EntreeBureauExiste(kAnglais));
    SupprimerEntreeBureau(kFrancais);
}

TEST_F(EntreeBureauTest, CheminDeLExecutableEchappeDansExec) {
    ASSERT_TRUE(CreerEntreeBureau(kAnglais, "/opt/mes progs/\"a\" $HOME `x` 100%\\Pairfind"));
    const auto contenu = Lire(CheminEntreeBureau(kAnglais));
    EXPECT_NE(contenu.find("\nExec=\"/opt/mes progs/\\\\\"a\\\\\" \\\\$HOME \\\\`x\\\\` "
                           "100%%\\\\\\\\Pairfind\" %f\n"),
              std::string::npos)
        << contenu;
}

TEST_F(EntreeBureauTest, SansXdgDataHomeLeDossierPersonnel) {
    const std::string ancienHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", m_dossier.Chemin("maison").c_str(), 1);
    for (const char* valeur : {"", "relatif/donnees"}) {
        ::setenv("XDG_DATA_HOME", valeur, 1);
        EXPECT_EQ(DossierApplications(),
                  m_dossier.Chemin("maison") + "/.local/share/applications/");
    }
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(CreerEntreeBureau(kFrancais, "/x/Pairfind"));
    EXPECT_TRUE(fs::exists(m_dossier.Chemin("maison/.local/share/applications/") +
                           NomEntreeBureau(kFrancais)));
    ::setenv("HOME", ancienHome.c_str(), 1);
}

TEST_F(EntreeBureauTest, DossierImpossibleACreerDonneEchec) {
    std::ofstream(m_dossier.Chemin("fichier")) << "x";
    ::setenv("XDG_DATA_HOME", m_dossier.Chemin("fichier").c_str(), 1);
    EXPECT_FALSE(CreerEntreeBureau(kFrancais, "/x/Pairfind"));
    EXPECT_FALSE(EntreeBureauExiste(kFrancais));
}

} // namespace
