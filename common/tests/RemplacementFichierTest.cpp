/*
 * Tests RemplacementFichier, which writes new content beside a target and puts it in place only on
 * Valider. Errors come back as errno codes through Erreur and the return value of Valider. Each
 * test works in its own temporary folder, and NombreFichiers checks that no extra file is left
 * there.
 */
#include "common/RemplacementFichier.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Personne.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class RemplacementFichierTest : public ::testing::Test {
  protected:
    [[nodiscard]] std::string Chemin(const std::string& nom) const { return m_dossier.Chemin(nom); }
    static void Ecrire(const std::string& chemin, const std::string& octets) {
        EcrireFichier(chemin, octets);
    }
    static std::string Lire(const std::string& chemin) { return ContenuFichier(chemin); }
    // Counts the entries of the temporary folder. A result of 1 means only the target exists.
    [[nodiscard]] std::size_t NombreFichiers() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dossier.Chemin()), fs::directory_iterator()));
    }

    DossierTemporaire m_dossier;
};

TEST_F(RemplacementFichierTest, RemplaceEnUneFoisEtGardeLesDroits) {
    const std::string cible = Chemin("liste.csv");
    Ecrire(cible, "ancienne liste");
    ::chmod(cible.c_str(), 0640);
    RemplacementFichier remplacement(cible);
    ASSERT_TRUE(remplacement.Ecrire("nouvelle"));
    // Until Valider, the target still holds its previous content.
    EXPECT_EQ(Lire(cible), "ancienne liste");
    EXPECT_EQ(remplacement.Valider(), 0);
    EXPECT_EQ(Lire(cible), "nouvelle");
    // Mode 0640 set on the old file is carried over to the replacement.
    EXPECT_EQ(fs::status(cible).permissions(), fs::perms(0640));
    EXPECT_EQ(NombreFichiers(), 1u);
}

TEST_F(RemplacementFichierTest, SansValidationLAncienFichierReste) {
    const std::string cible = Chemin("liste.csv");
    Ecrire(cible, "ancienne liste");
    {
        // Leaving this scope without Valider must discard the written bytes.
        RemplacementFichier remplacement(cible);
        ASSERT_TRUE(remplacement.Ecrire("moitié d'une liste"));
    }
    EXPECT_EQ(Lire(cible), "ancienne liste");
    EXPECT_EQ(NombreFichiers(), 1u);
}

// A full disk in the middle of a list (here a file size limit): the write
// fails, the previous list stays whole and nothing is left beside it.
TEST_F(RemplacementFichierTest, DisquePleinLaisseLaListePrecedente) {
    const std::string cible = Chemin("liste.csv");
    Ecrire(cible, "ancienne liste");
    // The size limit and the signal setting apply only to the child process, so the test process
    // and its later writes are untouched.
    const pid_t fils = ::fork();
    if (fils == 0) {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        RemplacementFichier remplacement(cible);
        const bool ecrit = remplacement.Ecrire(std::string(10000, 'x'));
        // Exit status 0 only when the write failed, Erreur holds EFBIG, and Valider returns that
        // same code.
        const int valide = remplacement.Valider();
        ::_exit(!ecrit && remplacement.Erreur() == EFBIG && valide == EFBIG ? 0 : 1);
    }
    int statut = -1;
    // The parent checks the child's exit code, then that the target and folder are untouched.
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(Lire(cible), "ancienne liste");
    EXPECT_EQ(NombreFichiers(), 1u);
}

TEST_F(RemplacementFichierTest, LienGardeEtSaCibleRemplacee) {
    const std::string vraie = Chemin("vraie.csv");
    const std::string lien = Chemin("lien.csv");
    Ecrire(vraie, "ancienne");
    fs::create_symlink(vraie, lien);
    RemplacementFichier remplacement(lien);
    ASSERT_TRUE(remplacement.Ecrire("nouvelle"));
    ASSERT_EQ(remplacement.Valider(), 0);
    // The link itself is left in place, and the new content goes to the file it points to.
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Lire(vraie), "nouvelle");
}

// A named pipe nobody reads is refused at once and stays a pipe.
TEST_F(RemplacementFichierTest, TubeSansLecteurRefuseSansAttendre) {
    const std::string tube = Chemin("tube");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    RemplacementFichier remplacement(tube);
    // The constructor already fails: there is no descriptor, and Erreur holds the errno code.
    EXPECT_EQ(remplacement.Descripteur(), -1);
    EXPECT_EQ(remplacement.Erreur(), ENXIO);
    EXPECT_TRUE(fs::is_fifo(tube));
}

// A folder that may be written but not read cannot be synced after the
// rename: the new list is in place all the same.
TEST_F(RemplacementFichierTest, DossierSansDroitDeLectureRemplaceQuandMeme) {
    const std::string dossier = m_dossier.Dossier("sans lecture");
    const std::string cible = dossier + "liste.csv";
    Ecrire(cible, "ancienne");
    // The check runs through EnTantQuePersonne and its returned code is kept, so that the folder
    // mode can be restored before any assertion.
    m_dossier.Ceder(Personne);
    ASSERT_EQ(::chmod(dossier.c_str(), 0300), 0);
    const int code = EnTantQuePersonne([&] {
        RemplacementFichier remplacement(cible);
        return remplacement.Ecrire("nouvelle") && remplacement.Valider() == 0 ? 0 : 1;
    });
    ::chmod(dossier.c_str(), 0700);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Lire(cible), "nouvelle");
}

// A target that does not exist yet is created by Valider.
TEST_F(RemplacementFichierTest, NouveauFichier) {
    const std::string cible = Chemin("nouveau.ini");
    RemplacementFichier remplacement(cible);
    ASSERT_TRUE(remplacement.Ecrire("[Liste]\r\n"));
    ASSERT_EQ(remplacement.Valider(), 0);
    EXPECT_EQ(Lire(cible), "[Liste]\r\n");
}

} // namespace
