// The walk: which files are recorded, with which paths, from which roots.
#include "common/Messages.h"
#include "engine/tests/SortieEnregistree.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Personne.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Chemins = std::vector<std::string>;

// Returns the sorted full paths of every recorded file, so the order in which threads add files
// never matters. finPrematuree is passed on to Chercher unchanged.
Chemins Balayer(EtatRecherche& etat, SortieEnregistree& sortie,
                std::function<bool(Travailleur)> finPrematuree = {}) {
    Chercher(etat, sortie, std::move(finPrematuree));
    Chemins chemins;
    for (std::size_t f = 0; f < etat.Fichiers.Taille(); ++f) {
        chemins.push_back(etat.CheminDe(etat.Fichiers[f]).Complet());
    }
    std::sort(chemins.begin(), chemins.end());
    return chemins;
}

Chemins Balayer(EtatRecherche& etat) {
    SortieEnregistree sortie;
    return Balayer(etat, sortie);
}

// Gardes holds the names the filter should keep, relative to the test folder.
struct CasExtension {
    const char* Nom;
    std::vector<std::string> Extensions;
    bool Inclusion;
    Chemins Gardes;
};

std::ostream& operator<<(std::ostream& sortie, const CasExtension& cas) {
    return sortie << cas.Nom;
}

class ExtensionTest : public ::testing::TestWithParam<CasExtension> {};

// The four names cover an upper-case extension, a longer extension that begins like the filter, no
// extension, and two dots.
TEST_P(ExtensionTest, FiltreSurLExtensionEnMinuscules) {
    const CasExtension& cas = GetParam();
    DossierTemporaire dossier;
    for (const char* nom : {"photo.JPG", "photo.jpeg", "photo", "archive.tar.gz"}) {
        dossier.Ecrire(nom, "x");
    }
    EtatRecherche etat;
    etat.Racines = {dossier.Racine()};
    etat.Extensions = cas.Extensions;
    etat.FiltreInclusion = cas.Inclusion;
    Chemins attendus;
    for (const std::string& nom : cas.Gardes) {
        attendus.push_back(dossier / nom);
    }
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Balayer(etat), attendus);
}

// These cases show that the filter matches only the last extension, lower-cased and with its dot.
// "jpg" keeps nothing, ".gz" keeps archive.tar.gz, and an empty list keeps everything even in
// inclusion mode.
INSTANTIATE_TEST_SUITE_P(
    Cas, ExtensionTest,
    ::testing::Values(
        CasExtension{"inclusion_jpg", {".jpg"}, true, {"photo.JPG"}},
        CasExtension{"exclusion_jpg", {".jpg"}, false, {"photo.jpeg", "photo", "archive.tar.gz"}},
        CasExtension{"sans_point_jamais", {"jpg"}, true, {}},
        CasExtension{
            "derniere_extension", {".gz", ".jpeg"}, true, {"photo.jpeg", "archive.tar.gz"}},
        CasExtension{
            "sans_filtre", {}, true, {"photo.JPG", "photo.jpeg", "photo", "archive.tar.gz"}}));

TEST(ScannerTest, BornesDeTailleIncluses) {
    DossierTemporaire dossier;
    dossier.Ecrire("999", std::string(999, 'a'));
    dossier.Ecrire("1000", std::string(1000, 'a'));
    dossier.Ecrire("2000", std::string(2000, 'a'));
    dossier.Ecrire("2001", std::string(2001, 'a'));
    dossier.Ecrire("vide", "");
    EtatRecherche etat;
    etat.Racines = {dossier.Racine()};
    // With no bounds set, the empty file counts too.
    EXPECT_EQ(Balayer(etat).size(), 5u);
    // Both bounds are inclusive: 999 and 2001 fall out, while 1000 and 2000 stay. TailleFichiers
    // sums only the kept sizes, 1000 + 2000 = 3000.
    etat.TailleMin = 1000;
    etat.TailleMax = 2000;
    EXPECT_EQ(Balayer(etat), (Chemins{dossier / "1000", dossier / "2000"}));
    EXPECT_EQ(etat.TailleFichiers.load(), 3000u);
}

TEST(ScannerTest, CachesEtCorbeillesPasses) {
    DossierTemporaire dossier;
    dossier.Ecrire("visible", "x");
    dossier.Ecrire(".cache", "x");
    dossier.Ecrire(".dossier/dedans", "x");
    dossier.Ecrire("$RECYCLE.BIN/jete", "x");
    dossier.Ecrire("System Volume INFORMATION/info", "x");
    dossier.Ecrire("sous/$Recycle.Bin", "x");
    EtatRecherche etat;
    etat.Racines = {dossier.Racine() + "*"};
    // Names starting with a dot are hidden. $RECYCLE.BIN and System Volume INFORMATION are skipped
    // in any letter case, even sous/$Recycle.Bin, which is a file.
    EXPECT_EQ(Balayer(etat), (Chemins{dossier / "visible"}));
    etat.InclureCaches = true;
    // InclureCaches brings back only the dot entries; the recycle and system volume entries stay
    // out.
    EXPECT_EQ(Balayer(etat),
              (Chemins{dossier / ".cache", dossier / ".dossier/dedans", dossier / "visible"}));
}

TEST(ScannerTest, RacineCacheeSauteeSansLigne) {
    DossierTemporaire dossier;
    dossier.Ecrire(".cachee/f", "x");
    dossier.Ecrire("visible/f", "x");
    EtatRecherche etat;
    // There are three roots: a hidden folder, a visible one, and a folder that does not exist. The
    // hidden and absent roots leave no trace in DossiersRecherches.
    etat.Racines = {dossier.Dossier(".cachee") + "*", dossier.Dossier("visible"),
                    dossier / "absente/"};
    SortieEnregistree sortie;
    EXPECT_EQ(Balayer(etat, sortie), (Chemins{dossier / "visible/f"}));
    EXPECT_EQ(etat.DossiersRecherches, (Chemins{dossier / "visible/"}));
    // The second report line names the visible folder after Message(320).
    EXPECT_EQ(sortie.RapportSansHeure()[1], Message(320) + dossier / "visible/");
    etat.InclureCaches = true;
    // Including hidden entries makes the hidden root searched as well.
    EXPECT_EQ(Balayer(etat).size(), 2u);
}

TEST(ScannerTest, NiTubesNiSocketsNiLiensVersFichiers) {
    DossierTemporaire dossier;
    const std::string fichier = dossier.Ecrire("fichier", "x");
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0);
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string cheminPrise = dossier / "prise";
    // sun_path must also hold the terminating zero, which the zeroed adresse supplies.
    ASSERT_LT(cheminPrise.size(), sizeof adresse.sun_path);
    std::copy(cheminPrise.begin(), cheminPrise.end(), adresse.sun_path);
    ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    std::filesystem::create_symlink(fichier, dossier / "lien");
    std::filesystem::create_symlink(dossier / "absent", dossier / "lien_casse");
    EtatRecherche etat;
    etat.Racines = {dossier.Racine()};
    // Only the regular file is kept. The FIFO, the bound socket, the link to the file and the
    // broken link are all skipped.
    EXPECT_EQ(Balayer(etat), (Chemins{fichier}));
    ::close(prise);
}

// A large folder's entries are examined by two threads.
TEST(ScannerTest, GrandDossierToutTrouveUneFois) {
    DossierTemporaire dossier;
    Chemins attendus;
    for (int i = 0; i < 150; ++i) {
        attendus.push_back(dossier.Ecrire("grand/f" + std::to_string(i), std::to_string(i)));
    }
    for (int i = 0; i < 5; ++i) {
        attendus.push_back(dossier.Ecrire("grand/sous" + std::to_string(i) + "/g", "g"));
    }
    // A FIFO and a link to a file inside the large folder must still be left out.
    ASSERT_EQ(::mkfifo((dossier / "grand/tube").c_str(), 0600), 0);
    std::filesystem::create_symlink(attendus[0], dossier / "grand/lien");
    std::sort(attendus.begin(), attendus.end());
    EtatRecherche etat;
    etat.Racines = {dossier.Dossier("grand") + "*"};
    EXPECT_EQ(Balayer(etat), attendus);
}

// A folder's path is stored once for all its files, also for files met
// after a subfolder; a folder without a file kept costs nothing.
TEST(ScannerTest, CheminDUnDossierGardeUneFois) {
    DossierTemporaire dossier;
    Chemins attendus;
    for (const char* nom : {"a", "m/f", "m/g", "z", "vide/n.txt", "vide/sous/h"}) {
        attendus.push_back(dossier.Ecrire(nom, "x"));
    }
    std::erase(attendus, dossier / "vide/n.txt");
    std::sort(attendus.begin(), attendus.end());
    EtatRecherche etat;
    // vide/n.txt falls to the .txt exclusion even when it is named as a root, so vide/ keeps no
    // file.
    etat.Racines = {dossier.Racine() + "*", dossier / "vide/n.txt"};
    etat.Extensions = {".txt"};
    etat.FiltreInclusion = false;
    EXPECT_EQ(Balayer(etat), attendus);
    // Only folders holding a kept file are stored: the root, m/ and vide/sous/, each once.
    ASSERT_EQ(etat.Dossiers.Taille(), 3u);
    std::vector<std::string> dossiers;
    for (std::size_t d = 0; d < etat.Dossiers.Taille(); ++d) {
        dossiers.emplace_back(etat.Dossiers[d]);
    }
    std::sort(dossiers.begin(), dossiers.end());
    EXPECT_EQ(dossiers, (Chemins{dossier.Racine(), dossier / "m/", dossier / "vide/sous/"}));
}

TEST(ScannerTest, DossierAtteintDeuxFoisParcouruUneFois) {
    DossierTemporaire dossier;
    dossier.Ecrire("racine/sous/f", "x");
    dossier.Ecrire("racine/g", "y");
    // boucle leads back to racine and autre leads to racine/sous, so the same folders are
    // reachable from several roots and links. Each file still comes out once.
    std::filesystem::create_directory_symlink(dossier / "racine", dossier / "racine/sous/boucle");
    std::filesystem::create_directory_symlink(dossier / "racine/sous", dossier / "autre");
    EtatRecherche etat;
    etat.Racines = {dossier.Dossier("racine") + "*", dossier.Dossier("racine/sous") + "*",
                    dossier.Racine() + "*"};
    SortieEnregistree sortie;
    EXPECT_EQ(Balayer(etat, sortie), (Chemins{dossier / "racine/g", dossier / "racine/sous/f"}));
    // Every root is reported as searched, overlapping ones included.
    EXPECT_EQ(etat.DossiersRecherches, etat.Racines);
}

TEST(ScannerTest, LienVersDossierParcouru) {
    DossierTemporaire dossier;
    const std::string cible = dossier.Ecrire("ailleurs/f", "x");
    dossier.Dossier("racine");
    std::filesystem::create_directory_symlink(dossier / "ailleurs", dossier / "racine/lien");
    EtatRecherche etat;
    etat.Racines = {dossier.Dossier("racine") + "*"};
    // A file reached through a folder link is recorded under the link's path, not the target's.
    EXPECT_EQ(Balayer(etat), (Chemins{dossier / "racine/lien/f"}));
}

TEST(ScannerTest, DossiersExclusSousUnAncetreChoisi) {
    DossierTemporaire dossier;
    dossier.Ecrire("garde/f", "x");
    dossier.Ecrire("protege/g", "x");
    EtatRecherche etat;
    etat.Racines = {dossier.Racine() + "*"};
    // An excluded folder given without a trailing slash still keeps its contents out.
    etat.DossiersExclus = {dossier / "protege"};
    EXPECT_EQ(Balayer(etat), (Chemins{dossier / "garde/f"}));
}

// The files an automatic run writes over are left out however the walk
// meets them: by their own name, as a root, or by another name (a hard
// link shares their content); the path that names them may go through a
// link. One that does not exist yet takes nothing out.
TEST(ScannerTest, FichiersExclusQuelQueSoitLeCheminQuiLesAtteint) {
    DossierTemporaire dossier;
    dossier.Ecrire("racine/garde.csv", "liste");
    const std::string liste = dossier.Ecrire("racine/liste.csv", "liste");
    dossier.Ecrire("racine/liste.csv.log.txt", "rapport");
    std::filesystem::create_hard_link(liste, dossier.Dossier("racine/sous") + "autre nom");
    std::filesystem::create_directory_symlink(dossier / "racine", dossier / "lien");
    EtatRecherche etat;
    // liste.csv is also given as a root and must still be left out. Both roots are still listed as
    // searched.
    etat.Racines = {dossier.Dossier("racine") + "*", liste};
    etat.FichiersExclus = {dossier / "lien/liste.csv", dossier / "racine/liste.csv.log.txt",
                           dossier / "racine/absent.csv"};
    EXPECT_EQ(Balayer(etat), (Chemins{dossier / "racine/garde.csv"}));
    EXPECT_EQ(etat.DossiersRecherches, etat.Racines);
}

TEST(ScannerTest, JamaisDansLesDossiersDuSysteme) {
    EtatRecherche etat;
    // Roots at /proc, /sys and /dev yield no file, yet they are still listed as searched.
    etat.Racines = {"/proc/*", "/sys/", "/dev/*"};
    EXPECT_TRUE(Balayer(etat).empty());
    EXPECT_EQ(etat.DossiersRecherches, etat.Racines);
}

TEST(ScannerTest, RacineQuiNommeUnFichier) {
    DossierTemporaire dossier;
    const std::string fichier = dossier.Ecrire("seul.txt", "x");
    EtatRecherche etat;
    etat.Racines = {fichier};
    // A root naming a file records just that file.
    EXPECT_EQ(Balayer(etat), (Chemins{fichier}));
}

TEST(ScannerTest, NomsInhabituelsTrouvesEtCompares) {
    DossierTemporaire dossier;
    // The names carry a space, punctuation and quotes, a newline, and raw non-ASCII bytes. Each
    // one is written in folders 1 and 2 with the same content.
    const Chemins noms = {"avec espace", "a,b;c\"'", "ligne\nsuivante", "\xff\xfe invalide",
                          "\xc3\xa9t\xc3\xa9"};
    for (const std::string& nom : noms) {
        dossier.Ecrire("1/" + nom, "meme contenu");
        dossier.Ecrire("2/" + nom, "meme contenu");
    }
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1"), dossier.Dossier("2")});
    etat.MemeNom = true;
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    EXPECT_EQ(etat.NbFichiers.load(), 10);
    // With MemeNom, each name pairs only with its own copy, so 10 files give 5 groups and no read
    // error.
    EXPECT_EQ(etat.NombreGroupes(), 5);
    EXPECT_EQ(etat.NbErreurs.load(), 0);
}

TEST(ScannerTest, DossierIlisibleNApporteRien) {
    if (PermissionsIgnorees()) {
        GTEST_SKIP() << "permissions do not stop root from reading";
    }
    DossierTemporaire dossier;
    dossier.Ecrire("ferme/f", "x");
    dossier.Ecrire("ouvert/f", "x");
    ::chmod((dossier / "ferme").c_str(), 0);
    EtatRecherche etat;
    etat.Racines = {dossier.Racine() + "*"};
    SortieEnregistree sortie;
    EXPECT_EQ(Balayer(etat, sortie), (Chemins{dossier / "ouvert/f"}));
    EXPECT_EQ(etat.NbErreurs.load(), 0);
}

TEST(ScannerTest, AnnulationPendantUnParcoursProfond) {
    DossierTemporaire dossier;
    std::string profond;
    // Builds a chain of 30 nested folders, each holding one file.
    for (int i = 0; i < 30; ++i) {
        profond.append("n").append(std::to_string(i)).append("/");
        dossier.Ecrire(profond + "f", std::to_string(i));
    }
    EtatRecherche etat;
    etat.Racines = {dossier.Racine() + "*"};
    SortieEnregistree sortie;
    std::atomic<int> entrees = 0;
    Balayer(etat, sortie, [&](Travailleur travailleur) {
        // The tenth callback from the Recherche worker asks for a user stop.
        if (travailleur == Travailleur::Recherche && ++entrees == 10) {
            etat.Arret = ARRET_UTILISATEUR;
        }
        return false;
    });
    EXPECT_LE(etat.NbFichiers.load(), 10);
    // Files recorded before the stop stay in the list, and NbFichiers agrees with it.
    EXPECT_EQ(etat.NbFichiers.load(), static_cast<int32_t>(etat.Fichiers.Taille()));
    EXPECT_EQ(sortie.RapportSansHeure().back(), Message(16));
    EXPECT_EQ(etat.Etape.load(), 1);
}

struct CasProfond {
    const char* Nom;
    std::string NomDossier;
    int Niveaux;
};

std::ostream& operator<<(std::ostream& sortie, const CasProfond& cas) {
    return sortie << cas.Nom;
}

class ProfondTest : public ::testing::TestWithParam<CasProfond> {};

// Depth and path length cost only memory: the file at the bottom is found
// and compared with its copy at the top.
TEST_P(ProfondTest, FichierAuFondTrouveEtCompare) {
    const CasProfond& cas = GetParam();
    DossierTemporaire dossier;
    const std::string fond = dossier.EcrireAuFond("", cas.NomDossier, cas.Niveaux, "meme contenu");
    const std::string haut = dossier.Ecrire("haut", "meme contenu");
    ASSERT_GT(fond.size(), static_cast<std::size_t>(PATH_MAX));
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine() + "*"});
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    Chemins lignes = CheminsDesLignes(etat, sortie);
    std::sort(lignes.begin(), lignes.end());
    Chemins attendus = {fond, haut};
    std::sort(attendus.begin(), attendus.end());
    // The rows are exactly the bottom file and its copy at the top.
    EXPECT_TRUE(lignes == attendus);
    EXPECT_EQ(etat.NombreGroupes(), 1);
    EXPECT_EQ(etat.NbErreurs.load(), 0);
}

// The cases use 3000 one-letter levels, or 40 levels of 199-byte names for a path of about 8000
// bytes. Both exceed PATH_MAX, as the assertion checks.
INSTANTIATE_TEST_SUITE_P(Cas, ProfondTest,
                         ::testing::Values(CasProfond{"trois_mille_niveaux", "d", 3000},
                                           CasProfond{"chemin_de_8000_octets",
                                                      std::string(199, 'n'), 40}));

// Folders deeper than the walk keeps open are reopened on the way back,
// also when the way down went through a link to a folder.
TEST(ScannerTest, BrancheProfondeDerriereUnLien) {
    DossierTemporaire dossier;
    Chemins attendus;
    // Each of the four branches gets one file a level down and a 70-level chain of p folders. The
    // cible branches are reached only through racine/lien.
    for (const char* branche : {"cible/a/", "cible/b/", "racine/s1/", "racine/s2/"}) {
        attendus.push_back(dossier.EcrireAuFond(branche, "x", 1, branche));
        dossier.EcrireAuFond(branche, "p", 70, branche);
    }
    ASSERT_EQ(::symlink((dossier / "cible").c_str(), (dossier / "racine/lien").c_str()), 0);
    EtatRecherche etat;
    etat.Racines = {dossier.Racine() + "racine/*"};
    Chemins trouves = Balayer(etat);
    Chemins auFond;
    for (const std::string& chemin : trouves) {
        // Keeps only the shallow files; the deep ones all lie under a /p/ folder.
        if (chemin.find("/p/") == std::string::npos) {
            auFond.push_back(chemin);
        }
    }
    // cible is not a root, so its files are expected under the link's path.
    for (std::string& chemin : attendus) {
        if (chemin.starts_with(dossier / "cible")) {
            chemin.replace(0, (dossier / "cible").size(), dossier / "racine/lien");
        }
    }
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(auFond, attendus);
    // Two files per branch over four branches make 8 in all.
    EXPECT_EQ(trouves.size(), 8u);
    EXPECT_EQ(etat.NbErreurs.load(), 0);
}

// A root inside /proc, /sys or /dev is never walked, as the walk never
// enters these folders from above.
TEST(ScannerTest, RacineDansLesDossiersDuSysteme) {
    if (!PermissionsIgnorees()) {
        GTEST_SKIP() << "the kernel's own files matter when running as root";
    }
    EtatRecherche etat;
    // The roots are a file, and folders with and without *, under /proc, /sys and /dev. None of
    // them yields a file.
    etat.Racines = {"/proc/sys/kernel/*", "/proc/sys/kernel/", "/proc/sys/kernel/ostype",
                    "/sys/kernel/*", "/dev/shm/*"};
    EXPECT_EQ(Balayer(etat), Chemins{});
    EXPECT_EQ(etat.DossiersRecherches, etat.Racines);
}

// An entry listed by its folder whose attributes cannot be read (here a
// folder with "r" but no "x") may be a copy: one report line and one error
// each, as an unreadable file, and a list of unique files says it is
// incomplete.
TEST(ScannerTest, AttributsIllisiblesSignales) {
    DossierTemporaire dossier;
    dossier.Ecrire("sansx/f", "copie");
    dossier.Ecrire("ouvert/f", "copie");
    // The test folder is handed over to Personne, and the search runs inside EnTantQuePersonne.
    dossier.Ceder(Personne);
    const int issue = EnTantQuePersonne([&] {
        ::chmod((dossier / "sansx").c_str(), 0400);
        EtatRecherche etat;
        PreparerContenu(etat, {dossier.Racine() + "*"});
        etat.ModeDoublons = false;
        SortieEnregistree sortie;
        Chercher(etat, sortie);
        const Chemins rapport = sortie.RapportSansHeure();
        const auto contient = [&](const std::string& ligne) {
            return std::find(rapport.begin(), rapport.end(), ligne) != rapport.end();
        };
        // Each failed check sets its own bit, so the single int returned by EnTantQuePersonne
        // shows which ones failed. The bits are 1 for the file count, 2 for the error count, 4 for
        // the error line and 8 for Message(435).
        int echecs = 0;
        echecs |= etat.NbFichiers.load() == 1 ? 0 : 1;
        echecs |= etat.NbErreurs.load() == 1 ? 0 : 2;
        echecs |= contient(Message(302) + dossier / "sansx/f") ? 0 : 4;
        echecs |= contient(Message(435)) ? 0 : 8;
        return echecs;
    });
    EXPECT_EQ(issue, 0);
}

} // namespace
