/*
 * Calls InstallerMiseAJour(folder, current executable, mandatory flag, public key in hex) on a
 * temporary folder holding the old executable, "Pairfind.new" and its signature
 * "Pairfind.new.sig". The tests cover each outcome: Aucune, Installee, Refusee and Echec.
 * NouvelExecutableSigne signs the content with the test key so that the signature is valid.
 */
#include "online/InstallationMiseAJour.h"

#include "online/tests/CleEssai.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class InstallationTest : public ::testing::Test {
  protected:
    void Ecrire(const std::string& nom, const std::string& contenu) const {
        EcrireFichier(Chemin(nom), contenu);
    }
    [[nodiscard]] std::string Chemin(const std::string& nom) const { return m_dossier.Chemin(nom); }
    [[nodiscard]] std::string Dossier() const { return m_dossier.Chemin() + "/"; }
    void NouvelExecutableSigne(const std::string& contenu) const {
        Ecrire("Pairfind.new", contenu);
        Ecrire("Pairfind.new.sig", m_cle.Signer(contenu));
    }

    DossierTemporaire m_dossier;
    CleEssai m_cle;
};

// Without Pairfind.new nothing happens, and the old executable keeps its content.
TEST_F(InstallationTest, RienAInstaller) {
    Ecrire("Pairfind", "ancien");
    EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("Pairfind"), false, m_cle.PubliqueHex()),
              Installation::Aucune);
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind")), "ancien");
}

// The new file is written without the 0755 mode, yet the installed executable ends with the 0755
// mode of the old one. The old executable replaces the existing Pairfind.old, and both .new files
// are consumed.
TEST_F(InstallationTest, FacultativeGardeLAncienSousPairfindOld) {
    Ecrire("Pairfind", "ancien");
    fs::permissions(Chemin("Pairfind"), fs::perms(0755));
    Ecrire("Pairfind.old", "plus ancien");
    NouvelExecutableSigne("nouveau");
    EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("Pairfind"), false, m_cle.PubliqueHex()),
              Installation::Installee);
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind")), "nouveau");
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind.old")), "ancien");
    EXPECT_FALSE(fs::exists(Chemin("Pairfind.new")));
    EXPECT_FALSE(fs::exists(Chemin("Pairfind.new.sig")));
    EXPECT_FALSE(fs::exists(Chemin("delMe")));
    EXPECT_EQ(fs::status(Chemin("Pairfind")).permissions(), fs::perms(0755));
}

// For a mandatory update the old executable is kept as delMe instead, and no Pairfind.old is made.
TEST_F(InstallationTest, ObligatoireGardeLAncienSousDelMe) {
    Ecrire("Pairfind", "ancien");
    NouvelExecutableSigne("nouveau");
    EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("Pairfind"), true, m_cle.PubliqueHex()),
              Installation::Installee);
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind")), "nouveau");
    EXPECT_EQ(ContenuFichier(Chemin("delMe")), "ancien");
    EXPECT_FALSE(fs::exists(Chemin("Pairfind.old")));
}

// The update is always installed under the name "Pairfind". The old executable, whatever it was
// called, becomes Pairfind.old and its old name disappears.
TEST_F(InstallationTest, ExecutableDUnAutreNom) {
    Ecrire("pairfind-1.2.5", "ancien");
    NouvelExecutableSigne("nouveau");
    EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("pairfind-1.2.5"), false, m_cle.PubliqueHex()),
              Installation::Installee);
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind")), "nouveau");
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind.old")), "ancien");
    EXPECT_FALSE(fs::exists(Chemin("pairfind-1.2.5")));
}

TEST_F(InstallationTest, SignatureInvalideRienNeChange) {
    CleEssai autre;
    for (const std::string& signature :
         {std::string(), autre.Signer("nouveau"), m_cle.Signer("nouveau!"), std::string("court")}) {
        // The files are written again on each round, because a refusal deletes both .new files.
        Ecrire("Pairfind", "ancien");
        Ecrire("Pairfind.new", "nouveau");
        if (!signature.empty()) {
            Ecrire("Pairfind.new.sig", signature);
        }
        // In every case the old executable stays, both .new files go and no Pairfind.old appears.
        EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("Pairfind"), false, m_cle.PubliqueHex()),
                  Installation::Refusee);
        EXPECT_EQ(ContenuFichier(Chemin("Pairfind")), "ancien");
        EXPECT_FALSE(fs::exists(Chemin("Pairfind.new")));
        EXPECT_FALSE(fs::exists(Chemin("Pairfind.new.sig")));
        EXPECT_FALSE(fs::exists(Chemin("Pairfind.old")));
    }
}

TEST_F(InstallationTest, CleMalFormeeRefusee) {
    Ecrire("Pairfind", "ancien");
    std::string pasHexadecimale = m_cle.PubliqueHex();
    pasHexadecimale[0] = 'g';
    // Four bad keys are tried: an empty key, two non-hex characters, 66 digits (one byte too many)
    // and 64 characters that start with the non-hex "g".
    const std::vector<std::string> cles = {"", "zz", m_cle.PubliqueHex() + "00", pasHexadecimale};
    for (const std::string& cle : cles) {
        // A fresh signed executable is written on each round, because a refusal may remove the one
        // before.
        NouvelExecutableSigne("nouveau");
        EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("Pairfind"), false, cle),
                  Installation::Refusee);
        EXPECT_EQ(ContenuFichier(Chemin("Pairfind")), "ancien");
    }
}

TEST_F(InstallationTest, AncienIntrouvableRienNeChange) {
    NouvelExecutableSigne("nouveau");
    // When the executable named as the current one is missing, the result is Echec. Pairfind.new
    // is kept as it was, and no Pairfind is created.
    EXPECT_EQ(InstallerMiseAJour(Dossier(), Chemin("absent"), false, m_cle.PubliqueHex()),
              Installation::Echec);
    EXPECT_EQ(ContenuFichier(Chemin("Pairfind.new")), "nouveau");
    EXPECT_FALSE(fs::exists(Chemin("Pairfind")));
}

} // namespace
