/*
 * Tests the results list Liste that FixtureListe builds over its Etat store, using the fixture's
 * helpers Groupe, Uniques, NouveauGroupe, Membre, Fichier and NomsDuGroupe to fill groups. The
 * tests cover the texts a row shows, the icon requested for each row, the default sort and the
 * column sorts with their shared direction, the order in which groups are shown, and their header
 * texts. Removing rows shortens the group's rows in Etat and the file count in its header, but
 * removing the last row or a whole group leaves the total and header as they were. A randomised
 * test mixes additions, removals and sorts and checks after every step that group contents,
 * positions and the row count agree.
 */
#include "results/tests/FixtureListe.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

// Joins gtest's Test with FixtureListe, so each test reaches Liste, Etat and the helpers directly.
class ListeResultatsTest : public ::testing::Test, public FixtureListe {};

// ------------------------------------------------------------ row texts

struct CasTextes {
    // Chemin is the recorded path handed to Groupe; the other three fields are the texts the list
    // must show for it.
    std::string Chemin;
    std::string Nom;
    std::string Emplacement;
    std::string CheminComplet;
};

// Same fixture, parameterised by CasTextes.
class TextesDeLigne : public ::testing::TestWithParam<CasTextes>, public FixtureListe {};

TEST_P(TextesDeLigne, NomEmplacementEtCheminComplet) {
    const CasTextes& cas = GetParam();
    // Groupe returns the ids of its new rows; one row of size 10 is enough, as only the path texts
    // are checked.
    const IdLigne ligne = Groupe({{cas.Chemin, 10}})[0];
    EXPECT_EQ(Liste.Nom(ligne), cas.Nom);
    EXPECT_EQ(Liste.Emplacement(ligne), cas.Emplacement);
    EXPECT_EQ(Liste.CheminComplet(ligne), cas.CheminComplet);
}

// Cases cover an ordinary path, the root folder, a name with no dot, commas, quotes and a newline
// kept verbatim in the name, non-UTF-8 bytes kept as they are, and a record with no slash.
INSTANTIATE_TEST_SUITE_P(
    Chemins, TextesDeLigne,
    ::testing::Values(
        CasTextes{"/data/photos/a.jpg", "a.jpg", "/data/photos", "/data/photos/a.jpg"},
        // The root keeps its separator, and the full path has only one.
        CasTextes{"/a.jpg", "a.jpg", "/", "/a.jpg"},
        CasTextes{"/data/LISEZMOI", "LISEZMOI", "/data", "/data/LISEZMOI"},
        CasTextes{"/d/nom, avec \"virgule\"\n.txt", "nom, avec \"virgule\"\n.txt", "/d",
                  "/d/nom, avec \"virgule\"\n.txt"},
        CasTextes{"/d\xff/\xfe\x80.bin", "\xfe\x80.bin", "/d\xff", "/d\xff/\xfe\x80.bin"},
        // A record with no folder at all is never taken for a file in "/".
        CasTextes{"seul.txt", "seul.txt", "", "seul.txt"}));

// Sizes go by powers of 1000 with two decimals and a comma: 1500 gives "1,50 Ko" and 2500000 gives
// "2,50 Mo", while 0 stays in Octets; dates read day/month/year, and 2 seconds past midnight keeps
// the time.
TEST_F(ListeResultatsTest, ModifieLeEtTailleTexte) {
    const auto lignes = Groupe({{"/d/a", 0, DateDos(2023, 7, 14, 9, 5, 58)},
                                {"/d/b", 1500, DateDos(1999, 12, 31)},
                                {"/d/c", 2500000, DateDos(2010, 1, 2, 0, 0, 2)}});
    EXPECT_EQ(Liste.ModifieLe(lignes[0]), "14/07/2023 09:05:58");
    // At exactly midnight only the date is shown.
    EXPECT_EQ(Liste.ModifieLe(lignes[1]), "31/12/1999");
    EXPECT_EQ(Liste.ModifieLe(lignes[2]), "02/01/2010 00:00:02");
    EXPECT_EQ(Liste.TailleTexte(lignes[0]), "0 Octets");
    EXPECT_EQ(Liste.TailleTexte(lignes[1]), "1,50 Ko");
    EXPECT_EQ(Liste.TailleTexte(lignes[2]), "2,50 Mo");
}

// Test double that records each extension asked for and numbers extensions from 1 in the order
// first asked.
class IconesParExtension : public FournisseurIcones {
  public:
    int IconePourExtension(std::string_view extension) override {
        Demandes.emplace_back(extension);
        // emplace leaves an existing entry alone, so a repeated extension gets its first number
        // back: ".jpg" gives 1, "" 2, ".gz" 3, then ".jpg" 1 again.
        const auto [position, nouveau] =
            Index.emplace(std::string(extension), static_cast<int>(Index.size()) + 1);
        return position->second;
    }
    std::vector<std::string> Demandes;
    std::map<std::string, int> Index;
};

// Only the part from the last dot of the name counts ("b.tar.gz" gives ".gz"), a dot in the folder
// "/d.x" is ignored, a name with no dot asks for "", and each row asks again even for a repeated
// extension.
TEST_F(ListeResultatsTest, IconeDemandeeParExtensionSeule) {
    IconesParExtension icones;
    // The provider is set before any row is added, because the test expects each row to ask for
    // its icon as it joins.
    Liste.DefinirFournisseurIcones(&icones);
    const auto lignes =
        Groupe({{"/d/a.jpg", 1}, {"/d/LISEZMOI", 1}, {"/d.x/b.tar.gz", 1}, {"/d/c.jpg", 1}});
    EXPECT_EQ(icones.Demandes, (std::vector<std::string>{".jpg", "", ".gz", ".jpg"}));
    EXPECT_EQ(Liste.Ligne(lignes[0]).Icone, Liste.Ligne(lignes[3]).Icone);
    EXPECT_EQ(Liste.Ligne(lignes[1]).Icone, icones.Index.at(""));
    EXPECT_FALSE(Liste.Ligne(lignes[0]).Coche);
}

// ------------------------------------------------------------ order and headers

TEST_F(ListeResultatsTest, TriParDefautDuPlusAncienAuPlusRecentDansChaqueGroupe) {
    // NouveauGroupe returns the new group's id, here 0 and then 1.
    const int32_t g0 = NouveauGroupe();
    const int32_t g1 = NouveauGroupe();
    // Rows of the two groups arrive interleaved, as verification adds them.
    Membre(g0, Fichier({"/d/recent", 5, DateDos(2022, 1, 1)}));
    Membre(g1, Fichier({"/d/x2", 7, DateDos(2021, 1, 1)}));
    Membre(g0, Fichier({"/d/ancien", 5, DateDos(2001, 1, 1)}));
    Membre(g1, Fichier({"/d/x1", 7, DateDos(2000, 1, 1)}));
    Membre(g0, Fichier({"/d/milieu", 5, DateDos(2010, 6, 1, 12)}));
    // Before any sort, a group lists its rows in joining order.
    EXPECT_EQ(NomsDuGroupe(g0), (std::vector<std::string>{"recent", "ancien", "milieu"}));
    Liste.TrierParDefaut();
    // -1 means no column is chosen after the default sort.
    EXPECT_EQ(Liste.ColonneTri(), -1);
    EXPECT_EQ(NomsDuGroupe(g0), (std::vector<std::string>{"ancien", "milieu", "recent"}));
    EXPECT_EQ(NomsDuGroupe(g1), (std::vector<std::string>{"x1", "x2"}));
    // List order: groups by id, then the sort order.
    std::vector<std::string> noms;
    for (IdLigne ligne : Liste.LignesDansLOrdre())
        noms.emplace_back(Liste.Nom(ligne));
    EXPECT_EQ(noms, (std::vector<std::string>{"ancien", "milieu", "recent", "x1", "x2"}));
    // The joining order the exports use is untouched.
    EXPECT_EQ(Etat.Groupes[0].Lignes, (std::vector<IdLigne>{0, 2, 4}));
}

// Totals are 200, 600, 200, 0 and 200; group 1 comes first, the ties at 200 show by decreasing id
// (4, 2, 0), and the empty group 3 comes last.
TEST_F(ListeResultatsTest, GroupesParTotalDecroissantLePlusRecentDAbordAEgalite) {
    Groupe({{"/d/a1", 100}, {"/d/a2", 100}});                             // 0: 200
    Groupe({{"/d/b1", 300}, {"/d/b2", 300}});                             // 1: 600
    Groupe({{"/d/c1", 100}, {"/d/c2", 100}});                             // 2: 200
    NouveauGroupe();                                                      // 3: no row
    Groupe({{"/d/e1", 50}, {"/d/e2", 50}, {"/d/e3", 50}, {"/d/e4", 50}}); // 4: 200
    Liste.AfficherGroupes();
    EXPECT_EQ(Liste.GroupesAffiches(), (std::vector<int32_t>{1, 4, 2, 0, 3}));
    EXPECT_EQ(Liste.TexteEntete(1), "Groupe de 2 fichiers totalisant 600 Octets");
    EXPECT_EQ(Liste.TexteEntete(4), "Groupe de 4 fichiers totalisant 200 Octets");
    // A group with no row still has a header.
    EXPECT_TRUE(Liste.AEntete(3));
    EXPECT_TRUE(Liste.LignesDuGroupe(3).empty());
}

// Dates from 2044 on fill the top bit of a DOS date: they still sort as the
// newest, by the date column and by the default sort.
TEST_F(ListeResultatsTest, DatesDe2044EtApresTrieesChronologiquement) {
    const int32_t g = NouveauGroupe();
    Membre(g, Fichier({"/d/2107", 1, DateDos(2107, 12, 31)}));
    Membre(g, Fichier({"/d/1990", 1, DateDos(1990, 6, 1)}));
    Membre(g, Fichier({"/d/2044", 1, DateDos(2044, 1, 1)}));
    Membre(g, Fichier({"/d/2043", 1, DateDos(2043, 12, 31, 23, 59, 58)}));
    const std::vector<std::string> chronologique = {"1990", "2043", "2044", "2107"};
    Liste.TrierParDefaut();
    EXPECT_EQ(NomsDuGroupe(g), chronologique);
    // The direction after the click is read back rather than assumed; either way the order must be
    // chronological or its exact reverse.
    Liste.ListView1ColumnClick(1);
    const int sens = Liste.SensTri();
    EXPECT_EQ(NomsDuGroupe(g),
              sens > 0 ? chronologique
                       : std::vector<std::string>(chronologique.rbegin(), chronologique.rend()));
}

// SensTri starts at -1 and each click flips it, whichever column is clicked: column 2 gives +1 and
// ascending sizes 10, 20, 30; column 0 gives -1 and names descending without case; column 1 gives
// +1 and ascending dates 2001, 2002, 2003.
TEST_F(ListeResultatsTest, SensDeTriPartageParToutesLesColonnes) {
    const int32_t g = NouveauGroupe();
    Membre(g, Fichier({"/d/b.txt", 30, DateDos(2001, 1, 1)}));
    Membre(g, Fichier({"/d/C.txt", 10, DateDos(2003, 1, 1)}));
    Membre(g, Fichier({"/d/a.txt", 20, DateDos(2002, 1, 1)}));
    EXPECT_EQ(Liste.SensTri(), -1);
    Liste.ListView1ColumnClick(2);
    EXPECT_EQ(Liste.SensTri(), 1);
    EXPECT_EQ(NomsDuGroupe(g), (std::vector<std::string>{"C.txt", "a.txt", "b.txt"}));
    Liste.ListView1ColumnClick(0);
    EXPECT_EQ(Liste.SensTri(), -1);
    EXPECT_EQ(NomsDuGroupe(g), (std::vector<std::string>{"C.txt", "b.txt", "a.txt"}));
    Liste.ListView1ColumnClick(1);
    EXPECT_EQ(NomsDuGroupe(g), (std::vector<std::string>{"b.txt", "a.txt", "C.txt"}));
    // The default sort ignores the direction.
    Liste.TrierParDefaut();
    // TrierParDefaut sets SensTri to 1, and oldest-first gives the same order as the ascending
    // date sort just before.
    EXPECT_EQ(Liste.SensTri(), 1);
    EXPECT_EQ(NomsDuGroupe(g), (std::vector<std::string>{"b.txt", "a.txt", "C.txt"}));
}

TEST_F(ListeResultatsTest, ComparaisonDeLignes) {
    // The rows get ids 0, 1 and 2, and g1's single row gets 3.
    const auto g0 = Groupe({{"/z/b", 5, DateDos(2001, 1, 1)},
                            {"/a/B", 5, DateDos(2002, 1, 1)},
                            {"/a/_", 9, DateDos(2002, 1, 1)}});
    const auto g1 = Groupe({{"/a/a", 1, DateDos(1990, 1, 1)}});
    // Another group decides before any column.
    EXPECT_LT(Liste.ListView1Compare(g0[0], g1[0]), 0);
    EXPECT_GT(Liste.ListView1Compare(g1[0], g0[0]), 0);
    EXPECT_LT(Liste.ListView1Compare(g0[0], g0[1]), 0); // older first
    Liste.ListView1ColumnClick(0);                      // SensTri +1
    EXPECT_EQ(Liste.ListView1Compare(g0[0], g0[1]), 0); // "b" and "B"
    // a-z count as A-Z, so "_" (0x5F) sorts after the letters.
    EXPECT_GT(Liste.ListView1Compare(g0[2], g0[1]), 0);
    // With direction -1 on column 3, "/z/b" comes before "/a/B".
    Liste.ListView1ColumnClick(3); // SensTri -1
    EXPECT_LT(Liste.ListView1Compare(g0[0], g0[1]), 0);
    Liste.ListView1ColumnClick(2); // SensTri +1
    // Both rows have size 5, so they compare equal; size 5 then sorts before size 9.
    EXPECT_EQ(Liste.ListView1Compare(g0[0], g0[1]), 0);
    EXPECT_LT(Liste.ListView1Compare(g0[0], g0[2]), 0);
}

// ------------------------------------------------------------ removing rows

TEST_F(ListeResultatsTest, RetirerUneLigneDUnGroupeDeDeux) {
    const auto lignes = Groupe({{"/d/a", 1500}, {"/d/b", 2500}});
    Liste.AfficherGroupes();
    // 1500 + 2500 = 4000 bytes, shown as "4,00 Ko".
    EXPECT_EQ(Liste.TexteEntete(0), "Groupe de 2 fichiers totalisant 4,00 Ko");
    Liste.RetirerLigne(lignes[0]);
    EXPECT_EQ(Liste.TexteEntete(0), "Groupe de 1 fichiers totalisant 2,50 Ko");
    EXPECT_EQ(Etat.Groupes[0].Taille, 2500u);
    EXPECT_EQ(Etat.Groupes[0].Lignes, (std::vector<IdLigne>{lignes[1]}));
    EXPECT_EQ(Liste.NombreLignes(), 1);
    EXPECT_FALSE(Liste.EstListee(lignes[0]));

    // The last row: the group empties, its total and header stay.
    Liste.RetirerLigne(lignes[1]);
    EXPECT_TRUE(Etat.Groupes[0].Lignes.empty());
    EXPECT_EQ(Etat.Groupes[0].Taille, 2500u);
    EXPECT_EQ(Liste.TexteEntete(0), "Groupe de 1 fichiers totalisant 2,50 Ko");
    EXPECT_TRUE(Liste.LignesDuGroupe(0).empty());
    EXPECT_EQ(Liste.NombreLignes(), 0);

    Liste.RetirerLigne(lignes[1]); // already gone: nothing happens
    EXPECT_EQ(Liste.NombreLignes(), 0);
}

TEST_F(ListeResultatsTest, RetirerUneLigneDUneListeDUniques) {
    // Uniques puts every row under the single header of group 0; the total is 1000 + 500 + 2000 =
    // 3500.
    const auto lignes = Uniques({{"/d/a", 1000}, {"/d/b", 500}, {"/d/c", 2000}});
    EXPECT_EQ(Liste.TexteEntete(0), "3 fichiers uniques totalisant 3,50 Ko");
    Liste.RetirerLigne(lignes[1]);
    // Removing the 500-byte row lowers TotalUniques from 3500 to 3000.
    EXPECT_EQ(Etat.TotalUniques, 3000u);
    EXPECT_EQ(Liste.TexteEntete(0), "2 fichiers uniques totalisant 3,00 Ko");
    EXPECT_EQ(NomsDuGroupe(0), (std::vector<std::string>{"a", "c"}));
}

// AfficherGroupeUniques shows the count it is given (7) rather than counting rows;
// MettreAJourGroupeUniques later replaces it with the one listed row.
TEST_F(ListeResultatsTest, EnteteUniquesAvecLeNombreDonne) {
    Etat.ModeDoublons = false;
    Etat.TotalUniques = 42;
    Liste.AfficherGroupeUniques(7);
    EXPECT_EQ(Liste.TexteEntete(0), "7 fichiers uniques totalisant 42 Octets");
    Liste.AjouterLigne(Fichier({"/d/a", 42}), 0);
    Liste.MettreAJourGroupeUniques();
    EXPECT_EQ(Liste.TexteEntete(0), "1 fichiers uniques totalisant 42 Octets");
}

TEST_F(ListeResultatsTest, RetirerPlusieursLignesCommeUneAUne) {
    // The same three groups are built twice: once in a separate FixtureListe where rows are
    // removed one at a time, once in this fixture with a single RetirerLignes, and every group
    // must end up alike.
    const auto construire = [](FixtureListe& f) {
        f.Groupe({{"/d/a1", 10}, {"/d/a2", 10}, {"/d/a3", 10}});
        f.Groupe({{"/d/b1", 20}, {"/d/b2", 20}});
        f.Groupe({{"/d/c1", 30}, {"/d/c2", 30}});
        f.Liste.AfficherGroupes();
    };
    // Ids run a1-a3 = 0-2, b1-b2 = 3-4, c1-c2 = 5-6; the unsorted list mixes groups and empties
    // group 1 entirely, leaving a2 and c2.
    const std::vector<IdLigne> retirees{0, 3, 4, 2, 5};
    FixtureListe uneAUne;
    construire(uneAUne);
    for (IdLigne ligne : retirees)
        uneAUne.Liste.RetirerLigne(ligne);
    construire(*this);
    Liste.RetirerLignes(retirees);
    for (int32_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(NomsDuGroupe(g), uneAUne.NomsDuGroupe(g));
        EXPECT_EQ(Liste.TexteEntete(g), uneAUne.Liste.TexteEntete(g));
        EXPECT_EQ(Etat.Groupes[static_cast<size_t>(g)].Taille,
                  uneAUne.Etat.Groupes[static_cast<size_t>(g)].Taille);
        EXPECT_EQ(Etat.Groupes[static_cast<size_t>(g)].Lignes,
                  uneAUne.Etat.Groupes[static_cast<size_t>(g)].Lignes);
    }
    EXPECT_EQ(Liste.NombreLignes(), 2);
    EXPECT_EQ(NomsDuGroupe(0), (std::vector<std::string>{"a2"}));
    // Group 1 has lost both rows, yet its header still shows the count and total from after the
    // first removal.
    EXPECT_EQ(Liste.TexteEntete(1), "Groupe de 1 fichiers totalisant 20 Octets");
}

TEST_F(ListeResultatsTest, RetirerUnGroupeGardeSonTotalEtSonEntete) {
    Groupe({{"/d/a1", 10}, {"/d/a2", 10}});
    Groupe({{"/d/b1", 20}, {"/d/b2", 20}});
    Liste.AfficherGroupes();
    // The group's rows go, but Taille stays 20 and the header is unchanged; group 1 is untouched.
    Liste.RetirerGroupe(0);
    EXPECT_TRUE(Liste.LignesDuGroupe(0).empty());
    EXPECT_TRUE(Etat.Groupes[0].Lignes.empty());
    EXPECT_EQ(Etat.Groupes[0].Taille, 20u);
    EXPECT_EQ(Liste.TexteEntete(0), "Groupe de 2 fichiers totalisant 20 Octets");
    EXPECT_EQ(NomsDuGroupe(1), (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(Liste.NombreLignes(), 2);
}

// Additions after removals, including into a group emptied by RetirerGroupe, must keep each
// group's remaining rows together in joining order: g0 keeps b, c and e, g1 only z, four rows in
// all.
TEST_F(ListeResultatsTest, AjoutsApresRetraitsGardentChaqueGroupeEntier) {
    const int32_t g0 = NouveauGroupe();
    const int32_t g1 = NouveauGroupe();
    const IdLigne a = Membre(g0, Fichier({"/d/a", 1}));
    Membre(g0, Fichier({"/d/b", 1}));
    Liste.RetirerLigne(a);
    Membre(g1, Fichier({"/d/x", 1}));
    Membre(g0, Fichier({"/d/c", 1}));
    Membre(g1, Fichier({"/d/y", 1}));
    Liste.RetirerGroupe(g1);
    Membre(g1, Fichier({"/d/z", 1}));
    Membre(g0, Fichier({"/d/e", 1}));
    EXPECT_EQ(NomsDuGroupe(g0), (std::vector<std::string>{"b", "c", "e"}));
    EXPECT_EQ(NomsDuGroupe(g1), (std::vector<std::string>{"z"}));
    EXPECT_EQ(Liste.NombreLignes(), 4);
}

TEST_F(ListeResultatsTest, ViderResultatsRemetLesIdentifiantsAZero) {
    Groupe({{"/d/a", 1}, {"/d/b", 1}});
    Liste.AfficherGroupes();
    Liste.ViderResultats();
    EXPECT_EQ(Liste.NombreLignes(), 0);
    EXPECT_TRUE(Liste.GroupesAffiches().empty());
    // The first row added after ViderResultats gets id 0, so ids start again from zero.
    EXPECT_EQ(Liste.AjouterLigne(0, 0), 0);
}

TEST_F(ListeResultatsTest, FichierDeplaceChangeNomEtDossier) {
    const IdLigne ligne = Groupe({{"/d/photo.jpg", 1}})[0];
    Liste.DefinirCoche(ligne, true);
    // The new name is taken whole from the new path, not rebuilt from the old name; the check mark
    // survives the move.
    Liste.FichierDeplace(ligne, "/tri/photo.jpg2.jpg");
    EXPECT_EQ(Liste.Nom(ligne), "photo.jpg2.jpg");
    EXPECT_EQ(Liste.Emplacement(ligne), "/tri");
    EXPECT_TRUE(Liste.Ligne(ligne).Coche);
}

} // namespace

namespace {

TEST(ListeResultats, LigneSansEnregistrementNeMontreRien) {
    FixtureListe f;
    const IdLigne ligne = f.Groupe({{"/d/a.txt", 1500}})[0];
    // A new search empties the store before the list hears of it.
    f.Etat.ViderFichiersEtGroupes();
    // The row keeps its id, but with no record behind it the list shows an empty name and path and
    // a size of 0.
    EXPECT_EQ(f.Liste.Nom(ligne), "");
    EXPECT_EQ(f.Liste.Taille(ligne), 0u);
    EXPECT_EQ(f.Liste.CheminComplet(ligne), "");
    // ViderResultats still empties the list when the store was cleared first.
    f.Liste.ViderResultats();
    EXPECT_EQ(f.Liste.NombreLignes(), 0);
}

} // namespace

namespace {

// After any mix of additions, removals and sorts, every group holds exactly
// its listed rows, in an order whose positions the list reports.
TEST(ListeResultats, RangementCoherentApresToutesOperations) {
    FixtureListe f;
    // The fixed seed makes the 2000 steps identical on every run.
    std::mt19937 hasard(12345);
    for (int g = 0; g < 5; ++g)
        f.NouveauGroupe();
    std::vector<IdLigne> lignes;
    for (int etape = 0; etape < 2000; ++etape) {
        // Choices 0-5 add a row (as does any step with no row yet), 6-7 remove one, 8 clicks a
        // column, and 9 removes two at once.
        const unsigned choix = hasard() % 10;
        if (choix < 6 || lignes.empty()) {
            const auto groupe = static_cast<int32_t>(hasard() % 5);
            const std::string nom =
                "/d" + std::to_string(hasard() % 7) + "/f" + std::to_string(etape);
            lignes.push_back(f.Membre(
                groupe, f.Fichier({nom, hasard() % 100,
                                   DateDos(2000 + static_cast<int>(hasard() % 20), 1, 1)})));
        } else if (choix < 8) {
            // lignes keeps removed ids too, so a removal may target a row already gone, and the
            // two-row removal may name the same row twice.
            f.Liste.RetirerLigne(lignes[hasard() % lignes.size()]);
        } else if (choix < 9) {
            f.Liste.ListView1ColumnClick(static_cast<int>(hasard() % 4));
        } else {
            f.Liste.RetirerLignes(
                {lignes[hasard() % lignes.size()], lignes[hasard() % lignes.size()]});
        }
        int32_t listees = 0;
        for (int32_t groupe = 0; groupe < 5; ++groupe) {
            const std::span<const IdLigne> membres = f.Liste.LignesDuGroupe(groupe);
            for (size_t i = 0; i < membres.size(); ++i) {
                ASSERT_TRUE(f.Liste.EstListee(membres[i]));
                ASSERT_EQ(f.Liste.Ligne(membres[i]).Groupe, groupe);
                // Each listed row must know its group and its exact index inside it.
                ASSERT_EQ(f.Liste.PositionDansGroupe(membres[i]), static_cast<int32_t>(i));
            }
            listees += static_cast<int32_t>(membres.size());
        }
        // The sum over the five groups must equal NombreLignes.
        ASSERT_EQ(listees, f.Liste.NombreLignes()) << "etape " << etape;
    }
}

} // namespace
