/*
 * Checks DeplacerFichier in two runs: once with the target in a subfolder of the same temporary
 * folder, and once on a second file system when the machine has one. Each test writes files with
 * EcrireFichier and tries the move. It then reads the content, modification time and permission
 * bits back through Lire and Existe, to see what arrived and what was left behind.
 */
#include "platform/DeplacementFichier.h"

#include "tests/support/DossierAutreSysteme.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/EcritureRefusee.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr std::time_t kDate = 1'600'000'000;

struct Etat {
    std::string Contenu;
    std::time_t Date = 0;
    mode_t Mode = 0;
};

// The result of stat is not checked. The zeroed struct gives a date and mode of 0 for a missing
// file, so a missing file fails the comparison instead of crashing.
Etat Lire(const std::string& chemin) {
    struct stat etat {};
    ::stat(chemin.c_str(), &etat);
    // Masking st_mode with 07777 keeps only the permission bits and drops the file type, so a
    // regular file set to 0640 compares equal to 0640.
    return {ContenuFichier(chemin), etat.st_mtime, etat.st_mode & 07777};
}

// Each way a move goes: within one file system, and across two when the
// machine has a second one at hand.
class DeplacementFichierTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // A true parameter asks for the second file system. An empty path means none was found, so
        // that run is skipped rather than moved onto the same system.
        if (GetParam() && m_autre.Chemin().empty())
            GTEST_SKIP() << "no second file system";
        m_cible = GetParam() ? m_autre.Chemin() : m_dossier.Chemin("cible");
        std::filesystem::create_directories(m_cible);
    }
    [[nodiscard]] std::string Source(const std::string& nom) const { return m_dossier.Chemin(nom); }
    [[nodiscard]] std::string Cible(const std::string& nom) const { return m_cible + "/" + nom; }

    DossierTemporaire m_dossier;
    DossierAutreSysteme m_autre;
    std::string m_cible;
};

TEST_P(DeplacementFichierTest, DeplaceOctetsDateEtDroits) {
    // A name that is not UTF-8, with a space and a line break.
    const std::string nom = "ph\xff\xfeto\n 1.jpg";
    const std::string contenu(200'000, '\x5a');
    // The 200,003-byte body with a distinct tail shows the whole file arrived, not just its start.
    EcrireFichier(Source(nom), contenu + "fin", kDate);
    ::chmod(Source(nom).c_str(), 0640);

    EXPECT_EQ(DeplacerFichier(Source(nom), Cible(nom)), IssueDeplacement::Deplace);
    EXPECT_FALSE(Existe(Source(nom)));
    const Etat arrivee = Lire(Cible(nom));
    EXPECT_EQ(arrivee.Contenu, contenu + "fin");
    EXPECT_EQ(arrivee.Date, kDate);
    // The 0640 set above must survive the move, including the copy made across file systems.
    EXPECT_EQ(arrivee.Mode, 0640u);
}

TEST_P(DeplacementFichierTest, NeRemplaceJamaisUneCible) {
    EcrireFichier(Source("a"), "source");
    EcrireFichier(Cible("a"), "deja la");
    // A folder at the target name counts as an existing target, just as a file does.
    std::filesystem::create_directory(Cible("dossier"));

    EXPECT_EQ(DeplacerFichier(Source("a"), Cible("a")), IssueDeplacement::CibleExistante);
    EXPECT_EQ(DeplacerFichier(Source("a"), Cible("dossier")), IssueDeplacement::CibleExistante);
    EXPECT_EQ(ContenuFichier(Source("a")), "source");
    EXPECT_EQ(ContenuFichier(Cible("a")), "deja la");
}

TEST_P(DeplacementFichierTest, EchecLaisseLaSourceIntacte) {
    EcrireFichier(Source("a"), "source", kDate);
    EXPECT_EQ(DeplacerFichier(Source("absent"), Cible("absent")), IssueDeplacement::Echec);
    // The target's folder does not exist, so the move fails and nothing may appear.
    EXPECT_EQ(DeplacerFichier(Source("a"), Cible("dossier absent/a")), IssueDeplacement::Echec);
    {
        // The source cannot leave its folder: on another file system the
        // copy is made, then removed again.
        EcritureRefusee refus(m_dossier.Chemin());
        EXPECT_EQ(DeplacerFichier(Source("a"), Cible("a")), IssueDeplacement::Echec);
    }
    // After all three failures the target is absent, and the source keeps both its bytes and its
    // kDate time.
    EXPECT_FALSE(Existe(Cible("a")));
    EXPECT_EQ(Lire(Source("a")).Contenu, "source");
    EXPECT_EQ(Lire(Source("a")).Date, kDate);
}

INSTANTIATE_TEST_SUITE_P(, DeplacementFichierTest, ::testing::Values(false, true),
                         [](const auto& info) {
                             // The suffix names each run by its parameter, so a skipped or failing
                             // run is easy to tell apart.
                             return info.param ? "AutreSysteme" : "MemeSysteme";
                         });

} // namespace
