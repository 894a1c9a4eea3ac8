/*
 * Exercises the list actions (deletion, checking and removal) on a results list built by
 * FixtureListe over files really written in a temporary folder. XDG_DATA_HOME is redirected so
 * that the trash lands under a second temporary folder. Each case checks both the disk and the
 * list: rows, group names, header texts and totals.
 */
#include "results/ActionsListe.h"

#include "platform/DateDos.h"
#include "results/tests/FixtureListe.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/EcritureRefusee.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableTemporaire.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// One fixed modification time is written to disk and into each record, so a file matches its
// record until a case changes it.
constexpr std::time_t kDate = 1'600'000'000;

// A results list over real files of a temporary folder, with a trash of
// its own.
class ActionsListeTest : public ::testing::Test, public FixtureListe {
  protected:
    // The trash follows XDG_DATA_HOME, so files sent there appear under m_maison's
    // donnees/Trash/files.
    ActionsListeTest() : m_donnees("XDG_DATA_HOME", m_maison.Chemin("donnees").c_str()) {}

    // The file is made on disk, its record as a search would take it.
    FichierTest Reel(const std::string& nom, const std::string& contenu = "contenu") {
        const std::string chemin = m_dossier.Chemin(nom);
        EcrireFichier(chemin, contenu, kDate);
        return {chemin, contenu.size(), DateDosDepuisInstant(kDate)};
    }
    [[nodiscard]] std::string Chemin(const std::string& nom) const { return m_dossier.Chemin(nom); }
    [[nodiscard]] std::vector<bool> Coches(const std::vector<IdLigne>& lignes) const {
        std::vector<bool> coches;
        for (IdLigne ligne : lignes)
            coches.push_back(Liste.Ligne(ligne).Coche);
        return coches;
    }

    DossierTemporaire m_dossier;
    DossierTemporaire m_maison;
    VariableTemporaire m_donnees;
};

// A group of two left with one file no longer holds duplicates, so the remaining row leaves too.
// The header text stays, and the store keeps both records.
TEST_F(ActionsListeTest, SuppressionDansUnGroupeDeDeuxRetireLeGroupe) {
    const auto lignes = Groupe({Reel("a"), Reel("b")});
    Liste.AfficherGroupes();
    const std::string enteteAvant = Liste.TexteEntete(0);

    EXPECT_EQ(SupprimerFichierDeLigne(Liste, lignes[0], false), IssueSuppression::Supprime);
    EXPECT_FALSE(Existe(Chemin("a")));
    EXPECT_TRUE(Existe(Chemin("b")));
    EXPECT_EQ(Liste.NombreLignes(), 0);
    EXPECT_TRUE(Etat.Groupes[0].Lignes.empty());
    EXPECT_EQ(Liste.TexteEntete(0), enteteAvant);
    EXPECT_EQ(Etat.Fichiers.Taille(), 2u);
}

TEST_F(ActionsListeTest, SuppressionDansUnGroupeDeTroisRetireLaLigne) {
    const auto lignes = Groupe({Reel("a", "xx"), Reel("b", "xx"), Reel("c", "xx")});
    Liste.AfficherGroupes();

    EXPECT_EQ(SupprimerFichierDeLigne(Liste, lignes[1], true), IssueSuppression::Supprime);
    EXPECT_EQ(NomsDuGroupe(0), (std::vector<std::string>{"a", "c"}));
    // The two remaining files of two bytes each give 4 bytes.
    EXPECT_EQ(Liste.TexteEntete(0), "Groupe de 2 fichiers totalisant 4 Octets");
    // Sent to the trash, not lost.
    EXPECT_EQ(ContenuFichier(m_maison.Chemin("donnees/Trash/files/b")), "xx");
}

TEST_F(ActionsListeTest, SuppressionDansUneListeDUniques) {
    const auto lignes = Uniques({Reel("a", "1234"), Reel("b", "12"), Reel("c", "1")});
    EXPECT_EQ(SupprimerFichierDeLigne(Liste, lignes[0], false), IssueSuppression::Supprime);
    EXPECT_EQ(Liste.NombreLignes(), 2);
    // The total drops from 4 + 2 + 1 = 7 to 3.
    EXPECT_EQ(Etat.TotalUniques, 3u);
    EXPECT_EQ(Liste.TexteEntete(0), "2 fichiers uniques totalisant 3 Octets");
}

TEST_F(ActionsListeTest, FichierDejaDisparuCompteCommeSupprime) {
    const auto lignes = Groupe({Reel("a"), Reel("b"), Reel("c")});
    // The file is gone before the deletion, yet it is still reported as deleted and its row
    // leaves.
    std::filesystem::remove(Chemin("a"));
    EXPECT_EQ(SupprimerFichierDeLigne(Liste, lignes[0], true), IssueSuppression::Supprime);
    EXPECT_EQ(NomsDuGroupe(0), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ActionsListeTest, EchecsLaissentFichierEtLigne) {
    const auto lignes = Groupe({Reel("modifie"), Reel("refuse"), Reel("c")});
    // Changed since the search: same size, another time.
    EcrireFichier(Chemin("modifie"), "CONTENU", kDate + 3600);
    for (bool corbeille : {false, true}) {
        EXPECT_EQ(SupprimerFichierDeLigne(Liste, lignes[0], corbeille), IssueSuppression::Echec);
        // While refus lives, deleting the second file fails both directly and through the trash,
        // and the file keeps its content.
        EcritureRefusee refus(m_dossier.Chemin());
        EXPECT_EQ(SupprimerFichierDeLigne(Liste, lignes[1], corbeille), IssueSuppression::Echec);
    }
    EXPECT_EQ(ContenuFichier(Chemin("modifie")), "CONTENU");
    EXPECT_EQ(ContenuFichier(Chemin("refuse")), "contenu");
    EXPECT_EQ(Liste.NombreLignes(), 3);
    EXPECT_FALSE(Existe(m_maison.Chemin("donnees/Trash/files/refuse")));
}

TEST_F(ActionsListeTest, CocherLeGroupeGardeLaLigneChoisie) {
    const auto lignes = Groupe({{"/d/a"}, {"/d/b"}, {"/d/c"}});
    const auto autres = Groupe({{"/d/x"}, {"/d/y"}});
    Liste.DefinirCoche(lignes[1], true);

    // The chosen row ends unchecked even though it was checked before. Every other row of its
    // group is checked, and the other group is untouched.
    CocherGroupe(Liste, lignes[1]);
    EXPECT_EQ(Coches(lignes), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Coches(autres), (std::vector<bool>{false, false}));
    DecocherGroupe(Liste, lignes[0]);
    EXPECT_EQ(Coches(lignes), (std::vector<bool>{false, false, false}));
}

TEST_F(ActionsListeTest, RetirerLeGroupeGardeLesAutres) {
    const auto lignes = Groupe({{"/d/a", 5}, {"/d/b", 5}, {"/d/c", 5}});
    Groupe({{"/d/x", 1}, {"/d/y", 1}});
    Liste.AfficherGroupes();
    // The group's size stays 15 (three files of 5) after its rows leave.
    RetirerGroupeDeLigne(Liste, lignes[2]);
    EXPECT_TRUE(NomsDuGroupe(0).empty());
    EXPECT_EQ(NomsDuGroupe(1), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Etat.Groupes[0].Taille, 15u);
}

TEST_F(ActionsListeTest, RetirerLesLignesCocheesMemeVoisines) {
    const auto lignes = Groupe({{"/d/a", 1}, {"/d/b", 2}, {"/d/c", 4}, {"/d/e", 8}});
    const auto deux = Groupe({{"/d/x", 1}, {"/d/y", 1}});
    Liste.AfficherGroupes();
    Liste.DefinirCoche(lignes[1], true);
    Liste.DefinirCoche(lignes[2], true);
    Liste.DefinirCoche(deux[0], true);

    // b and c are neighbours in one group. Its header then sums a and e: 1 + 8 = 9.
    RetirerLignesCochees(Liste);
    EXPECT_EQ(NomsDuGroupe(0), (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(Liste.TexteEntete(0), "Groupe de 2 fichiers totalisant 9 Octets");
    // A group of two loses the checked row only, as RetirerLigne does.
    EXPECT_EQ(NomsDuGroupe(1), (std::vector<std::string>{"y"}));
}

} // namespace
