/*
 * Runs a whole search with RechercheSansFenetre over files written into a temporary folder, then
 * checks the Liste it fills. Each test writes files of a chosen size, fill byte and modification
 * year, sets Etat to match on size and on content, and runs the search into the fixture's Liste.
 * It then reads the groups in shown order through their header texts and row names; one test also
 * exports the list to CSV with ExporterListe and searches the file text. In duplicate mode, only
 * files equal in size and content are grouped; in the other mode, only files with no match are
 * listed, under one header.
 */
#include "engine/RechercheSansFenetre.h"
#include "results/ExportListe.h"
#include "results/tests/FixtureListe.h"
#include "tests/support/Fichiers.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A whole search on real files, without a window: the list the search
// leaves, as the user and the exports see it.
class RechercheListeTest : public ::testing::Test, public FixtureListe {
  protected:
    // A file of `taille` bytes filled with `motif`, modified at `annee`.
    void Ecrire(const std::string& relatif, size_t taille, char motif, int annee) {
        // Parent folders are created first, so nested names such as "sous/u2" can be written.
        const auto chemin = m_dossier / relatif;
        std::filesystem::create_directories(chemin.parent_path());
        EcrireFichier(chemin.string(), std::string(taille, motif));
        // Noon on 1 June of the given year in local time (tm_mon is zero-based); tm_isdst -1 lets
        // mktime work out daylight saving.
        std::tm moment{};
        moment.tm_year = annee - 1900;
        moment.tm_mon = 5;
        moment.tm_mday = 1;
        moment.tm_hour = 12;
        moment.tm_isdst = -1;
        // Access and modification times are both set to the same moment; flags 0 follows symbolic
        // links.
        const timespec temps[2] = {{std::mktime(&moment), 0}, {std::mktime(&moment), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), temps, 0), 0);
    }

    void Chercher(bool doublons) {
        Etat.ModeDoublons = doublons;
        Etat.MemeTaille = true;
        Etat.MemeContenu = true;
        Etat.Racines = {m_dossier.string() + "/*"};
        RechercheSansFenetre recherche(Etat, Liste);
        recherche.Executer();
    }

    // One string per shown group: the header text, a colon, then the row names in list order, each
    // after a space.
    std::vector<std::string> Groupes() const {
        std::vector<std::string> groupes;
        for (int32_t groupe : Liste.GroupesAffiches()) {
            std::string texte = Liste.TexteEntete(groupe);
            texte += ':';
            for (IdLigne ligne : Liste.LignesDuGroupe(groupe)) {
                texte += ' ';
                texte += Liste.Nom(ligne);
            }
            groupes.push_back(texte);
        }
        return groupes;
    }

    // Declared before m_dossier, so the folder exists before m_dossier's initializer reads its
    // Chemin.
    DossierTemporaire m_temporaire;
    const std::filesystem::path m_dossier = m_temporaire.Chemin();
};

TEST_F(RechercheListeTest, DoublonsGroupesEtLignesDansLOrdreAffiche) {
    Ecrire("a/moyen", 2000, 'm', 2015);
    Ecrire("b/moyen", 2000, 'm', 2005);
    Ecrire("c/moyen", 2000, 'm', 2010);
    Ecrire("a/petit", 1000, 'p', 2001);
    Ecrire("b/petit, \"copie\"\n\xff", 1000, 'p', 2000);
    Ecrire("a/pareil", 3000, 'q', 2001);
    Ecrire("b/pareil", 1000, 'q', 2001);
    Ecrire("a/grand", 3000, 'g', 2003);
    Ecrire("b/grand", 3000, 'g', 2002);
    Ecrire("a/egal", 2000, 'e', 2002);
    Ecrire("b/egal", 2000, 'e', 2001);
    Ecrire("seul", 7, 's', 2000);
    Chercher(true);
    // Decreasing totals; of the two groups of 6 Ko, the one made later first
    // (which one that is depends on the order the folders are read in).
    const std::vector<int32_t>& affiches = Liste.GroupesAffiches();
    // Groups: moyen and grand total 6000 each, egal 4000 and petit 2000; the "pareil" files differ
    // in size and "seul" has no match, so neither appears.
    const std::vector<std::string> groupes = Groupes();
    ASSERT_EQ(groupes.size(), 4u);
    EXPECT_GT(affiches[0], affiches[1]);
    EXPECT_EQ(Etat.Groupes[static_cast<size_t>(affiches[0])].Taille, 6000u);
    EXPECT_EQ(Etat.Groupes[static_cast<size_t>(affiches[1])].Taille, 6000u);
    EXPECT_EQ(groupes[2], "Groupe de 2 fichiers totalisant 4,00 Ko: egal egal");
    EXPECT_EQ(groupes[3], "Groupe de 2 fichiers totalisant 2,00 Ko: petit, \"copie\"\n\xff petit");
    // Oldest first inside each group.
    const int32_t groupeMoyen = groupes[0].ends_with("moyen") ? affiches[0] : affiches[1];
    const std::span<const IdLigne> moyens = Liste.LignesDuGroupe(groupeMoyen);
    ASSERT_EQ(moyens.size(), 3u);
    // Oldest first: b (2005), then c (2010), then a (2015).
    EXPECT_EQ(Liste.Emplacement(moyens[0]), (m_dossier / "b").string());
    EXPECT_EQ(Liste.Emplacement(moyens[1]), (m_dossier / "c").string());
    EXPECT_EQ(Liste.Emplacement(moyens[2]), (m_dossier / "a").string());
    // 3 + 2 + 2 + 2 rows.
    EXPECT_EQ(Liste.NombreLignes(), 9);

    // The CSV keeps joining order and numbers the groups in creation order.
    const auto fichier = m_dossier / "liste.csv";
    SuiviProgression suivi;
    ASSERT_TRUE(ExporterListe(Liste, 1, fichier.string(), "D", suivi).Reussi);
    const std::string csv = ContenuFichier(fichier.string());
    size_t lignesMoyen = 0;
    for (size_t position = csv.find(",moyen,2000,"); position != std::string::npos;
         position = csv.find(",moyen,2000,", position + 1))
        ++lignesMoyen;
    EXPECT_EQ(lignesMoyen, 3u);
    // In the CSV the comma and quotes of the name stay raw, the newline is replaced by the three
    // bytes shown, the 0xFF byte is kept, and the date includes its noon time.
    EXPECT_NE(csv.find(",petit, \"copie\"\xE2\x90\x8A\xff,1000,01/06/2000 12:00:00,"),
              std::string::npos);
}

// x and y are equal, so neither is listed; u1 and u2 total 1500 + 20 = 1520 bytes, "1,52 Ko", and
// their order is not assumed.
TEST_F(RechercheListeTest, UniquesSousUnSeulEntete) {
    Ecrire("x", 10, 'x', 2001);
    Ecrire("y", 10, 'x', 2002);
    Ecrire("u1", 1500, 'u', 2003);
    Ecrire("sous/u2", 20, 'v', 2004);
    Chercher(false);
    ASSERT_EQ(Liste.GroupesAffiches(), std::vector<int32_t>{0});
    EXPECT_EQ(Liste.TexteEntete(0), "2 fichiers uniques totalisant 1,52 Ko");
    const std::span<const IdLigne> lignes = Liste.LignesDuGroupe(0);
    ASSERT_EQ(lignes.size(), 2u);
    const IdLigne u1 = Liste.Nom(lignes[0]) == "u1" ? lignes[0] : lignes[1];
    Liste.RetirerLigne(u1);
    // Removing u1 leaves u2's 20 bytes as the total.
    EXPECT_EQ(Liste.TexteEntete(0), "1 fichiers uniques totalisant 20 Octets");
}

} // namespace
