/*
 * GoogleTest cases for TraitementCoches, which collects the checked rows of a results list and
 * deletes them, sends them to the trash or moves them to a folder. The fixture builds real files
 * in one temporary folder and points XDG_DATA_HOME into a second, so the trash is created there.
 * Each action works on what the last Collecter gathered, and the tests check the outcome, the
 * files on disk, the rows and groups left in the list, and the progress recorded by
 * SuiviEnregistre. Rows that fail stay to be processed, so a second call can finish the work.
 */
#include "checking/TraitementCoches.h"

#include "platform/DateDos.h"
#include "results/SuiviProgression.h"
#include "results/tests/FixtureListe.h"
#include "tests/support/DossierAutreSysteme.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/EcritureRefusee.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableTemporaire.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Fixed modification time written on every file; Modifier uses kDate + 7200.
constexpr std::time_t kDate = 1'600'000'000;

// Keeps every maximum passed to Commencer, the last position, and how many runs ended.
class SuiviEnregistre : public SuiviProgression {
  public:
    void Commencer(int maximum) override {
        Maximums.push_back(maximum);
        Position = 0;
    }
    void Avancer(int position) override { Position = position; }
    void Terminer() override { ++Terminees; }

    std::vector<int> Maximums;
    int Position = 0;
    int Terminees = 0;
};

// A results list over real files of a temporary folder, with a trash of
// its own, and the processing of its checked rows.
class TraitementCochesTest : public ::testing::Test, public FixtureListe {
  protected:
    // m_maison is declared before m_donnees, so it exists when its path is read here; swapping the
    // two declarations would read an unbuilt member.
    TraitementCochesTest() : m_donnees("XDG_DATA_HOME", m_maison.Chemin("donnees").c_str()) {}

    // Creates parent folders so names such as "sous/photo.jpg" work.
    FichierTest Reel(const std::string& nom, const std::string& contenu = "contenu") {
        const std::string chemin = Chemin(nom);
        std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
        EcrireFichier(chemin, contenu, kDate);
        return {chemin, contenu.size(), DateDosDepuisInstant(kDate)};
    }
    [[nodiscard]] std::string Chemin(const std::string& nom) const { return m_dossier.Chemin(nom); }
    // The file changes after the search: same size, another time.
    void Modifier(const std::string& nom) { EcrireFichier(Chemin(nom), "CONTENU", kDate + 7200); }
    void Cocher(std::initializer_list<IdLigne> lignes) {
        for (IdLigne ligne : lignes)
            Liste.DefinirCoche(ligne, true);
    }
    // Keeps only the last path part, so the expected names stay short.
    [[nodiscard]] std::vector<std::string> NomsDe(const std::vector<std::string>& chemins) const {
        std::vector<std::string> noms;
        for (const std::string& chemin : chemins)
            noms.push_back(std::filesystem::path(chemin).filename().string());
        return noms;
    }

    DossierTemporaire m_dossier;
    DossierTemporaire m_maison;
    VariableTemporaire m_donnees;
    SuiviEnregistre m_suivi;
    // Declared last so that Liste and m_suivi exist before it is built.
    TraitementCoches m_traitement{Liste, m_suivi};
};

using Noms = std::vector<std::string>;

// ------------------------------------------------------------ collecting

TEST_F(TraitementCochesTest, CollecteLesLignesCocheesDansLOrdreDeLaListe) {
    // Nothing collected yet: the action has nothing to do.
    EXPECT_EQ(m_traitement.EnvoyerALaCorbeille(), IssueTraitement::RienAFaire);
    m_traitement.Collecter();
    EXPECT_TRUE(m_traitement.EstVide());
    // Collecting an empty list starts no progress.
    EXPECT_TRUE(m_suivi.Maximums.empty());

    const auto g = Groupe({Reel("a"), Reel("b"), Reel("c")});
    const auto h = Groupe({Reel("x"), Reel("y")});
    m_traitement.Collecter();
    // Rows exist but none are checked, so every action, moving included, does nothing, and
    // Deplacer leaves destination as it was.
    EXPECT_TRUE(m_traitement.EstVide());
    for (auto action :
         {&TraitementCoches::EnvoyerALaCorbeille, &TraitementCoches::SupprimerDefinitivement})
        EXPECT_EQ((m_traitement.*action)(), IssueTraitement::RienAFaire);
    std::string destination = "avant";
    EXPECT_EQ(m_traitement.Deplacer(m_maison.Chemin(), destination), IssueTraitement::RienAFaire);
    EXPECT_EQ(destination, "avant");

    // Checked out of list order; collection returns them in list order.
    Cocher({h[1], g[2], g[0]});
    m_traitement.Collecter();
    EXPECT_EQ(m_traitement.LignesATraiter(), (std::vector<IdLigne>{g[0], g[2], h[1]}));
    EXPECT_EQ(m_traitement.Chemins(), (Noms{Chemin("a"), Chemin("c"), Chemin("y")}));
    // The maximum counts all five rows scanned, not the three checked; the two ended runs come
    // from the two collections over a non-empty list.
    EXPECT_EQ(m_suivi.Maximums.back(), 5);
    EXPECT_EQ(m_suivi.Position, 5);
    EXPECT_EQ(m_suivi.Terminees, 2);

    // A second collection holds only the rows checked now.
    Liste.DefinirCoche(g[0], false);
    m_traitement.Collecter();
    EXPECT_EQ(m_traitement.LignesATraiter(), (std::vector<IdLigne>{g[2], h[1]}));
}

// ------------------------------------------------------------ deleting

struct CasBilan {
    std::string Nom;
    // One letter per file of the group: 'c' checked, 'm' checked but changed
    // since the search, '-' unchecked.
    std::string Fichiers;
    // The group's rows left in the list.
    std::string Restent;
};

// Runs RegleDesGroupes once for each CasBilan below.
class BilanSuppression : public TraitementCochesTest,
                         public ::testing::WithParamInterface<CasBilan> {};

// Builds one group of files named a, b, c… with one letter of Fichiers each, plus an untouched
// group x, y that must keep both rows.
TEST_P(BilanSuppression, RegleDesGroupes) {
    const CasBilan& cas = GetParam();
    std::vector<FichierTest> fichiers;
    for (size_t i = 0; i < cas.Fichiers.size(); ++i)
        fichiers.push_back(Reel(std::string(1, static_cast<char>('a' + i))));
    const int32_t groupe = NouveauGroupe();
    std::vector<IdLigne> lignes;
    for (const FichierTest& fichier : fichiers)
        lignes.push_back(Membre(groupe, Fichier(fichier)));
    const auto autre = Groupe({Reel("x"), Reel("y")});
    Liste.AfficherGroupes();
    for (size_t i = 0; i < cas.Fichiers.size(); ++i) {
        if (cas.Fichiers[i] != '-')
            Liste.DefinirCoche(lignes[i], true);
        if (cas.Fichiers[i] == 'm')
            Modifier(std::string(1, static_cast<char>('a' + i)));
    }

    m_traitement.Collecter();
    // Any changed file makes the deletion partial.
    const bool echecs = cas.Fichiers.find('m') != std::string::npos;
    EXPECT_EQ(m_traitement.SupprimerDefinitivement(),
              echecs ? IssueTraitement::Partiel : IssueTraitement::Effectue);

    std::string restent;
    for (const std::string& nom : NomsDuGroupe(groupe))
        restent += nom;
    EXPECT_EQ(restent, cas.Restent);
    EXPECT_EQ(NomsDuGroupe(Liste.Ligne(autre[0]).Groupe), (Noms{"x", "y"}));
    // Only files marked 'c' are gone; changed and unchecked files stay on disk.
    for (size_t i = 0; i < cas.Fichiers.size(); ++i)
        EXPECT_EQ(Existe(fichiers[i].Chemin), cas.Fichiers[i] != 'c') << i;
    // The files left to process are the changed ones, never touched.
    std::string aTraiter;
    for (const std::string& nom : NomsDe(m_traitement.Chemins()))
        aTraiter += nom;
    std::string modifies;
    for (size_t i = 0; i < cas.Fichiers.size(); ++i)
        if (cas.Fichiers[i] == 'm')
            modifies += static_cast<char>('a' + i);
    EXPECT_EQ(aTraiter, modifies);
    if (!restent.empty()) {
        // Each file holds "contenu", 7 bytes, so "ac" gives "Groupe de 2 fichiers totalisant 14
        // Octets".
        EXPECT_EQ(Liste.TexteEntete(groupe), "Groupe de " + std::to_string(restent.size()) +
                                                 " fichiers totalisant " +
                                                 std::to_string(7 * restent.size()) + " Octets");
    }
    const auto decoches = std::count(cas.Fichiers.begin(), cas.Fichiers.end(), '-');
    // Twice the number of checked files: "c-c-" checks a and c, so the maximum is 4.
    EXPECT_EQ(m_suivi.Maximums.back(), 2 * static_cast<int>(cas.Fichiers.size() - decoches));
    EXPECT_EQ(m_suivi.Position, m_suivi.Maximums.back());
}

// A group reduced to one unchecked row leaves the list: "c-" and "ccc-" end with no rows, while
// "c-c-" keeps b and d.
INSTANTIATE_TEST_SUITE_P(, BilanSuppression,
                         ::testing::Values(CasBilan{"DeuxUnCoche", "c-", ""},
                                           CasBilan{"DeuxDeuxCoches", "cc", ""},
                                           CasBilan{"TroisUnCoche", "-c-", "ac"},
                                           CasBilan{"QuatreTroisCoches", "ccc-", ""},
                                           CasBilan{"QuatreDeuxCoches", "c-c-", "bd"},
                                           // A single row left that is still checked stays.
                                           CasBilan{"DeuxUnModifie", "cm", "b"},
                                           CasBilan{"TroisUnModifie", "-cm", "ac"},
                                           CasBilan{"TroisTousModifies", "mmm", "abc"}),
                         [](const auto& info) { return info.param.Nom; });

// Deleting the 1000- and 500-byte unique files leaves a total of 20 bytes and one row.
TEST_F(TraitementCochesTest, UniquesPerdentLeursTaillesDuTotal) {
    const auto lignes =
        Uniques({Reel("a", std::string(1000, 'a')), Reel("b", std::string(500, 'b')),
                 Reel("c", std::string(20, 'c'))});
    Cocher({lignes[0], lignes[1]});
    m_traitement.Collecter();
    EXPECT_EQ(m_traitement.SupprimerDefinitivement(), IssueTraitement::Effectue);
    EXPECT_EQ(Etat.TotalUniques, 20u);
    EXPECT_EQ(Liste.TexteEntete(0), "1 fichiers uniques totalisant 20 Octets");
    EXPECT_EQ(Liste.NombreLignes(), 1);
}

// z is removed before the action yet counts as done: the result is Effectue and all three rows
// leave.
TEST_F(TraitementCochesTest, CorbeilleGardeLesFichiersRestaurables) {
    const auto g = Groupe({Reel("sous/photo.jpg", "1"), Reel("photo.jpg", "1"), Reel("z", "1")});
    std::filesystem::remove(Chemin("z"));
    Cocher({g[0], g[1], g[2]});
    m_traitement.Collecter();
    EXPECT_EQ(m_traitement.EnvoyerALaCorbeille(), IssueTraitement::Effectue);
    EXPECT_EQ(Liste.NombreLignes(), 0);
    EXPECT_FALSE(Existe(Chemin("sous/photo.jpg")));
    const std::string corbeille = m_maison.Chemin("donnees/Trash");
    size_t fichiers = 0;
    // Both files named photo.jpg reach the trash as separate entries, each with its .trashinfo
    // record.
    for (const auto& entree : std::filesystem::directory_iterator(corbeille + "/files")) {
        EXPECT_EQ(ContenuFichier(entree.path().string()), "1");
        EXPECT_TRUE(
            Existe(corbeille + "/info/" + entree.path().filename().string() + ".trashinfo"));
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 2u);
}

// Write access is refused on "verrou" only inside the block, so deleting b fails while a goes.
TEST_F(TraitementCochesTest, RefusDuSystemeGardeLeFichierATraiter) {
    const auto g = Groupe({Reel("a"), Reel("verrou/b"), Reel("c")});
    Cocher({g[0], g[1]});
    m_traitement.Collecter();
    {
        EcritureRefusee refus(Chemin("verrou"));
        EXPECT_EQ(m_traitement.SupprimerDefinitivement(), IssueTraitement::Partiel);
    }
    EXPECT_EQ(m_traitement.LignesATraiter(), (std::vector<IdLigne>{g[1]}));
    // a's row is gone; b, still to process, keeps c in the group.
    EXPECT_EQ(NomsDuGroupe(0), (Noms{"b", "c"}));
    // A second try, once the folder allows it, ends the work.
    EXPECT_EQ(m_traitement.SupprimerDefinitivement(), IssueTraitement::Effectue);
    EXPECT_EQ(Liste.NombreLignes(), 0);
}

// ------------------------------------------------------------ moving

TEST(NomCandidat, ExtensionRepeteeApresLeNumero) {
    // 0 keeps the name; n appends n and then the part from the last dot, or nothing when there is
    // no dot; ".profil" counts as a whole extension.
    EXPECT_EQ(NomCandidat("photo.jpg", 0), "photo.jpg");
    EXPECT_EQ(NomCandidat("photo.jpg", 1), "photo.jpg1.jpg");
    EXPECT_EQ(NomCandidat("photo.jpg", 12), "photo.jpg12.jpg");
    EXPECT_EQ(NomCandidat("LISEZMOI", 2), "LISEZMOI2");
    EXPECT_EQ(NomCandidat("archive.tar.gz", 1), "archive.tar.gz1.gz");
    EXPECT_EQ(NomCandidat(".profil", 1), ".profil1.profil");
}

// dest already holds a file photo.jpg and a folder photo.jpg1.jpg, so candidates 0 and 1 are taken
// and the two photos land on 2 and 3.
TEST_F(TraitementCochesTest, DeplacementSuitLaChaineDesNomsPris) {
    const auto g = Groupe({Reel("a/photo.jpg", "1"), Reel("b/photo.jpg", "1"),
                           Reel("a/LISEZMOI", "2"), Reel("c/photo.jpg", "1")});
    Reel("dest/photo.jpg", "deja");
    std::filesystem::create_directory(Chemin("dest/photo.jpg1.jpg"));
    Cocher({g[0], g[1], g[2]});
    m_traitement.Collecter();
    std::string destination;
    EXPECT_EQ(m_traitement.Deplacer(Chemin("dest") + "/", destination), IssueTraitement::Effectue);
    // The trailing slash is stripped from the recorded destination.
    EXPECT_EQ(destination, Chemin("dest"));
    EXPECT_EQ(ContenuFichier(Chemin("dest/photo.jpg")), "deja");
    EXPECT_EQ(ContenuFichier(Chemin("dest/photo.jpg2.jpg")), "1");
    EXPECT_EQ(ContenuFichier(Chemin("dest/photo.jpg3.jpg")), "1");
    EXPECT_EQ(ContenuFichier(Chemin("dest/LISEZMOI")), "2");
    EXPECT_FALSE(Existe(Chemin("a/photo.jpg")));
    // The rows stay, checked, with their new name and folder; the records too.
    EXPECT_EQ(Liste.NombreLignes(), 4);
    EXPECT_EQ(Liste.Nom(g[0]), "photo.jpg2.jpg");
    EXPECT_EQ(Liste.Emplacement(g[0]), Chemin("dest"));
    EXPECT_TRUE(Liste.Ligne(g[0]).Coche);
    EXPECT_EQ(Etat.CheminDe(Liste.Ligne(g[1]).Fichier).Complet(), Chemin("dest/photo.jpg3.jpg"));
    // The unchecked photo stays in c; only the three checked rows count for progress.
    EXPECT_EQ(Liste.Emplacement(g[3]), Chemin("c"));
    EXPECT_EQ(m_suivi.Maximums.back(), 3);
    EXPECT_EQ(m_suivi.Position, 3);
}

// lien is a link to dest, so a and b are already in the destination through it and are not renamed
// to a1.
TEST_F(TraitementCochesTest, DejaDansLaDestinationRienNeBouge) {
    const auto g = Groupe({Reel("dest/a"), Reel("dest/b"), Reel("Dest/c"), Reel("x/d")});
    std::filesystem::create_directory_symlink(Chemin("dest"), Chemin("lien"));
    Cocher({g[0], g[1], g[2]});
    m_traitement.Collecter();
    std::string destination;
    EXPECT_EQ(m_traitement.Deplacer(Chemin("lien"), destination), IssueTraitement::Effectue);
    // A folder of another letter case is another folder: that file moved.
    EXPECT_FALSE(Existe(Chemin("Dest/c")));
    EXPECT_TRUE(Existe(Chemin("dest/c")));
    EXPECT_TRUE(Existe(Chemin("dest/a")));
    EXPECT_FALSE(Existe(Chemin("dest/a1")));
    EXPECT_EQ(Liste.Emplacement(g[0]), Chemin("dest"));
    // The moved row shows the folder as chosen, the link, while rows already there keep dest.
    EXPECT_EQ(Liste.Emplacement(g[2]), Chemin("lien"));
}

// Both a missing path and a regular file are refused; destination still takes the chosen path.
TEST_F(TraitementCochesTest, DestinationAbsenteRienNeBouge) {
    const auto g = Groupe({Reel("a"), Reel("b")});
    Cocher({g[0]});
    Reel("pas un dossier");
    m_traitement.Collecter();
    for (const char* nom : {"absent", "pas un dossier"}) {
        std::string destination;
        EXPECT_EQ(m_traitement.Deplacer(Chemin(nom), destination),
                  IssueTraitement::DossierInvalide);
        EXPECT_EQ(destination, Chemin(nom));
    }
    EXPECT_TRUE(Existe(Chemin("a")));
    // Nothing moved, so a's row is still to be processed.
    EXPECT_EQ(m_traitement.LignesATraiter().size(), 1u);
}

TEST_F(TraitementCochesTest, EchecsDeDeplacementRestentATraiter) {
    const auto g = Groupe({Reel("a/1"), Reel("a/2"), Reel("verrou/3"), Reel("a/4"), Reel("a/5")});
    DossierAutreSysteme autre;
    // Uses a folder on another file system when one is available, otherwise one beside the files.
    const std::string dest = autre.Chemin().empty() ? Chemin("dest") : autre.Chemin();
    std::filesystem::create_directories(dest);
    Cocher({g[0], g[1], g[2], g[3], g[4]});
    Modifier("a/2");
    // Failures: a/2 changed, a/4 missing, and verrou/3 refused below; a missing file fails a move,
    // whereas the trash test counts it as done.
    std::filesystem::remove(Chemin("a/4"));
    m_traitement.Collecter();
    std::string destination;
    {
        EcritureRefusee refus(Chemin("verrou"));
        EXPECT_EQ(m_traitement.Deplacer(dest, destination), IssueTraitement::Partiel);
    }
    EXPECT_EQ(NomsDe(m_traitement.Chemins()), (Noms{"2", "3", "4"}));
    EXPECT_EQ(m_traitement.LignesATraiter(), (std::vector<IdLigne>{g[1], g[2], g[3]}));
    EXPECT_EQ(ContenuFichier(Chemin("a/2")), "CONTENU");
    EXPECT_EQ(ContenuFichier(Chemin("verrou/3")), "contenu");
    // The refused file left no copy in the destination.
    EXPECT_FALSE(Existe(dest + "/3"));
    EXPECT_EQ(ContenuFichier(dest + "/1"), "contenu");
    EXPECT_EQ(ContenuFichier(dest + "/5"), "contenu");
    EXPECT_EQ(Liste.Emplacement(g[4]), dest);
    EXPECT_EQ(Liste.Emplacement(g[2]), Chemin("verrou"));
}

// The root row points to no real file; size 1 is only its recorded size.
TEST_F(TraitementCochesTest, DossierDejaAtteintParLaRacineOuUneBarreFinale) {
    // A file already in "/" is counted as done: nothing moves, nothing is renamed.
    const auto g = Groupe({{"/pairfind-absent-de-la-racine", 1}, Reel("seul")});
    Cocher({g[0]});
    m_traitement.Collecter();
    std::string destination;
    EXPECT_EQ(m_traitement.Deplacer("/", destination), IssueTraitement::Effectue);
    // Moving to "/" records an empty destination.
    EXPECT_EQ(destination, "");
    EXPECT_EQ(Liste.Emplacement(g[0]), "/");

    Liste.DefinirCoche(g[1], true);
    m_traitement.Collecter();
    // The root row is still checked and can't reach this folder, so the result is Partiel and it
    // stays to process.
    EXPECT_EQ(m_traitement.Deplacer(m_dossier.Chemin() + "/", destination),
              IssueTraitement::Partiel);
    EXPECT_EQ(destination, m_dossier.Chemin());
    EXPECT_EQ(m_traitement.LignesATraiter(), (std::vector<IdLigne>{g[0]}));
    EXPECT_EQ(Liste.Nom(g[1]), "seul");
    // seul is already in the folder, so it keeps its name and no numbered copy appears.
    EXPECT_FALSE(Existe(Chemin("seul1")));
}

} // namespace
