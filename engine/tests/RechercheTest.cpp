// Whole searches on small folders: the edge cases of pairing, comparing and
// listing.
#include "common/Messages.h"
#include "engine/ComparerContenus.h"
#include "engine/tests/SortieEnregistree.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Personne.h"
#include "tests/support/VariableTemporaire.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Chemins = std::vector<std::string>;

// Deletes the given files once every file is paired, before any is read.
std::function<bool(Travailleur)> EffacerApresAppariement(const EtatRecherche& etat, int nombre,
                                                         Chemins chemins) {
    // A shared flag makes the deletion happen only once, though the hook is called on every unit
    // of work. The hook reads `etat` by reference and always returns false, so it never ends a
    // run.
    auto fait = std::make_shared<std::atomic<bool>>(false);
    return [&etat, nombre, chemins, fait](Travailleur travailleur) {
        // Fires on the Analyse worker's call once IndexAppariement has reached `nombre`.
        if (travailleur == Travailleur::Analyse && etat.IndexAppariement.load() == nombre &&
            !fait->exchange(true)) {
            for (const std::string& chemin : chemins) {
                std::remove(chemin.c_str());
            }
        }
        return false;
    };
}

// a uses seed 1, while b and c both use seed 2, all 5000 bytes in three folders: only b and c
// match.
TEST(RechercheTest, ChaineABCTrouveLeGroupeDeBEtC) {
    DossierTemporaire dossier;
    dossier.EcrireMotif("1/a", 5000, 1);
    const std::string b = dossier.EcrireMotif("2/b", 5000, 2);
    const std::string c = dossier.EcrireMotif("3/c", 5000, 2);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine() + "*"});
    // Replaces the roots set by PreparerContenu with the three subfolders, in this order.
    etat.Racines = {dossier.Dossier("1"), dossier.Dossier("2"), dossier.Dossier("3")};
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    EXPECT_EQ(CheminsDesLignes(etat, sortie), (Chemins{b, c}));
    EXPECT_EQ(etat.NbUniques.load(), 1);
    EXPECT_EQ(etat.NbDupliques.load(), 2);
    // 10000 bytes: the two 5000-byte duplicates.
    EXPECT_EQ(etat.TailleDupliques.load(), 10000u);
    EXPECT_EQ(etat.NombreGroupes(), 1);
    EXPECT_EQ(etat.Fichiers[0].Groupe.load(), AUCUN_GROUPE);
    // Expected marks per file: a has no group, b carries group 0, c is HORS_JEU.
    EXPECT_EQ(etat.Fichiers[1].Groupe.load(), 0);
    EXPECT_EQ(etat.Fichiers[2].Groupe.load(), HORS_JEU);
    EXPECT_EQ(etat.Groupes[0].Lignes, (std::vector<IdLigne>{0, 1}));
    EXPECT_EQ(etat.Doublons.Taille(), 0u);
}

TEST(RechercheTest, UnSeulFichierEstUnique) {
    // In both modes the lone file counts as unique, but it appears as a row only when duplicate
    // mode is off.
    for (const bool doublons : {true, false}) {
        DossierTemporaire dossier;
        dossier.EcrireMotif("seul", 5000, 1);
        EtatRecherche etat;
        PreparerContenu(etat, {dossier.Racine()});
        etat.ModeDoublons = doublons;
        SortieEnregistree sortie;
        Chercher(etat, sortie);
        EXPECT_EQ(etat.Etape.load(), 5);
        EXPECT_EQ(etat.NbUniques.load(), 1);
        EXPECT_EQ(etat.NbDupliques.load(), 0);
        EXPECT_EQ(etat.NombreGroupes(), 0);
        EXPECT_EQ(CheminsDesLignes(etat, sortie).size(), doublons ? 0u : 1u);
    }
}

TEST(RechercheTest, FichiersVidesIdentiquesSansEtreOuverts) {
    DossierTemporaire dossier;
    const std::string a = dossier.Ecrire("a", "");
    const std::string b = dossier.Ecrire("b", "");
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine()});
    SortieEnregistree sortie;
    // Gone before the comparison: never opened, so no error.
    Chercher(etat, sortie, EffacerApresAppariement(etat, 2, {a, b}));
    // Still one group of two: the two empty files are judged identical, and the absence of errors
    // shows they were never opened.
    EXPECT_EQ(etat.NombreGroupes(), 1);
    EXPECT_EQ(etat.NbDupliques.load(), 2);
    EXPECT_EQ(etat.NbErreurs.load(), 0);
}

struct CasComparaison {
    const char* Nom;
    uint64_t Taille;
    int64_t Difference;
    int64_t LimiteKo; // -1: no limit
    bool Identiques;
};

std::ostream& operator<<(std::ostream& sortie, const CasComparaison& cas) {
    return sortie << cas.Nom;
}

class ComparaisonTest : public ::testing::TestWithParam<CasComparaison> {};

TEST_P(ComparaisonTest, DifferenceTrouveeSeulementOuLaComparaisonLit) {
    const CasComparaison& cas = GetParam();
    DossierTemporaire dossier;
    dossier.EcrireMotif("a", cas.Taille, 7);
    dossier.EcrireMotif("b", cas.Taille, 7, cas.Difference);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine()});
    if (cas.LimiteKo >= 0) {
        etat.LimiterComparaison = true;
        // Converts kilobytes of 1000 bytes to 4096-byte blocks, plus one. A limit of 1000 gives
        // 1000000 / 4096 = 244, so 245 blocks; a limit of 0 gives 1 block.
        etat.BlocsMax = cas.LimiteKo * 1000 / 4096 + 1;
    }
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    EXPECT_EQ(etat.NombreGroupes(), cas.Identiques ? 1 : 0);
}

// With 245 blocks, a 2,000,000-byte file is expected to be read over bytes 0 to 507903 (124
// blocks) and 1500288 to 1995903 (121 blocks), so a change is found only there and the last 4096
// bytes are skipped. A 1,000,000-byte file fits in 245 × 4096 = 1,003,520 bytes and is read whole.
// With one block, 8192 bytes are read only in their first block, while 8191 bytes, under two
// blocks, are read whole.
INSTANTIATE_TEST_SUITE_P(
    Cas, ComparaisonTest,
    ::testing::Values(
        CasComparaison{"dernier_octet_5000", 5000, 4999, -1, false},
        CasComparaison{"premier_octet_5000", 5000, 0, -1, false},
        CasComparaison{"aucune_difference", 5000, -1, -1, true},
        CasComparaison{"limite_milieu_non_lu", 2'000'000, 1'000'000, 1000, true},
        CasComparaison{"limite_dernier_bloc_non_lu", 2'000'000, 2'000'000 - 4096, 1000, true},
        CasComparaison{"limite_fin_du_debut_lu", 2'000'000, 507'903, 1000, false},
        CasComparaison{"limite_apres_debut_non_lu", 2'000'000, 507'904, 1000, true},
        CasComparaison{"limite_reprise_lue", 2'000'000, 1'500'288, 1000, false},
        CasComparaison{"limite_avant_reprise_non_lu", 2'000'000, 1'500'287, 1000, true},
        CasComparaison{"limite_fin_de_reprise_lue", 2'000'000, 1'995'903, 1000, false},
        CasComparaison{"limite_apres_reprise_non_lu", 2'000'000, 1'995'904, 1000, true},
        CasComparaison{"petit_fichier_lu_en_entier", 1'000'000, 999'999, 1000, false},
        CasComparaison{"limite_zero_premier_bloc", 8192, 4095, 0, false},
        CasComparaison{"limite_zero_reste_non_lu", 8192, 4096, 0, true},
        CasComparaison{"limite_zero_moins_de_deux_blocs", 8191, 5000, 0, false}));

// The first file cannot be opened: one line, one error; it stays counted
// unique but is never listed.
class FichierIllisibleTest : public ::testing::TestWithParam<bool> {};

TEST_P(FichierIllisibleTest, PremierDeDeuxPairesUneSeuleErreur) {
    const bool modeDoublons = GetParam();
    DossierTemporaire dossier;
    // Three 6000-byte files from different seeds form one size class, so they are paired; u is
    // then deleted before being read.
    const std::string u = dossier.EcrireMotif("1/u", 6000, 1);
    const std::string b = dossier.EcrireMotif("2/b", 6000, 2);
    const std::string c = dossier.EcrireMotif("3/c", 6000, 3);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1"), dossier.Dossier("2"), dossier.Dossier("3")});
    etat.ModeDoublons = modeDoublons;
    SortieEnregistree sortie;
    const FinDeRecherche fin = Chercher(etat, sortie, EffacerApresAppariement(etat, 3, {u}));
    int lignesErreur = 0;
    for (const std::string& ligne : sortie.Rapport) {
        // Counts the exact error line for u; the bool adds 0 or 1.
        lignesErreur += ligne == Message(302) + u;
    }
    EXPECT_EQ(lignesErreur, 1);
    EXPECT_EQ(etat.NbErreurs.load(), 1);
    EXPECT_EQ(etat.NbUniques.load(), 3);
    // The unreadable file is marked HORS_JEU, yet it is counted among the three uniques.
    EXPECT_EQ(etat.Fichiers[0].Groupe.load(), HORS_JEU);
    EXPECT_EQ(fin.BoiteErreurs, true);
    ASSERT_FALSE(fin.LignesRapport.empty());
    EXPECT_TRUE(sortie.RapportSansHeure().back() == Message(13) + "1");
    if (!modeDoublons) {
        // In unique mode only b and c are listed.
        EXPECT_EQ(CheminsDesLignes(etat, sortie), (Chemins{b, c}));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FichierIllisibleTest, ::testing::Bool());

// A line feed or carriage return in a name stays inside its report line.
TEST(RechercheTest, NomAvecSautDeLigneSurUneLigneDuRapport) {
    DossierTemporaire dossier;
    // The name holds a line feed and a carriage return; deleting this file after pairing makes its
    // name appear in an error line.
    const std::string a = dossier.EcrireMotif("1/a\nb\rc", 100, 1);
    dossier.EcrireMotif("2/d", 100, 1);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1"), dossier.Dossier("2")});
    SortieEnregistree sortie;
    Chercher(etat, sortie, EffacerApresAppariement(etat, 2, {a}));
    const auto rapport = sortie.RapportSansHeure();
    // In the expected line each control character is replaced by the three-byte sequence shown, so
    // the report line has no break.
    const std::string attendue = Message(302) + dossier.Racine() +
                                 "1/a\xE2\x90\x8A"
                                 "b\xE2\x90\x8D"
                                 "c";
    EXPECT_NE(std::find(rapport.begin(), rapport.end(), attendue), rapport.end());
}

TEST(RechercheTest, FichierSansDroitDeLecture) {
    if (PermissionsIgnorees()) {
        GTEST_SKIP() << "permissions do not stop root from reading";
    }
    DossierTemporaire dossier;
    const std::string a = dossier.EcrireMotif("1/a", 100, 1);
    dossier.EcrireMotif("2/b", 100, 1);
    ::chmod(a.c_str(), 0);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1"), dossier.Dossier("2")});
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    EXPECT_EQ(etat.NbErreurs.load(), 1);
    EXPECT_EQ(etat.NombreGroupes(), 0);
    const auto rapport = sortie.RapportSansHeure();
    EXPECT_NE(std::find(rapport.begin(), rapport.end(), Message(302) + a), rapport.end());
}

// A file replaced by a FIFO between the scan and its comparison would wait
// for a writer for good: it is counted as a file that cannot be opened.
TEST(RechercheTest, TubeMisALaPlaceDUnFichierApresLeBalayage) {
    DossierTemporaire dossier;
    dossier.EcrireMotif("1/a", 100, 1);
    const std::string b = dossier.EcrireMotif("2/b", 100, 1);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1"), dossier.Dossier("2")});
    SortieEnregistree sortie;
    bool remplace = false;
    // Runs on the Recherche worker at stage 1 once both files are counted. `remplace` is true only
    // if both unlink and mkfifo succeed, and it keeps the swap from running twice.
    Chercher(etat, sortie, [&](Travailleur travailleur) {
        if (travailleur == Travailleur::Recherche && etat.Etape.load() == 1 &&
            etat.NbFichiers.load() == 2 && !remplace) {
            remplace = ::unlink(b.c_str()) == 0 && ::mkfifo(b.c_str(), 0600) == 0;
        }
        return false;
    });
    ASSERT_TRUE(remplace);
    // The pipe ends as one open error on b rather than a wait.
    EXPECT_EQ(etat.NbErreurs.load(), 1);
    EXPECT_EQ(etat.NombreGroupes(), 0);
    const auto rapport = sortie.RapportSansHeure();
    EXPECT_NE(std::find(rapport.begin(), rapport.end(), Message(302) + b), rapport.end());
}

TEST(RechercheTest, UniquesNeListePasLesFichiersApparies) {
    DossierTemporaire dossier;
    // 1/a and 2/a share seed and size and pair up; c, same size with another seed, and the 4-byte
    // d are unique.
    const std::string a = dossier.EcrireMotif("1/a", 300, 1);
    dossier.EcrireMotif("2/a", 300, 1);
    const std::string c = dossier.EcrireMotif("3/c", 300, 2);
    const std::string d = dossier.Ecrire("4/d", "seul");
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1"), dossier.Dossier("2"), dossier.Dossier("3"),
                           dossier.Dossier("4")});
    etat.ModeDoublons = false;
    SortieEnregistree sortie;
    const FinDeRecherche fin = Chercher(etat, sortie);
    EXPECT_EQ(CheminsDesLignes(etat, sortie), (Chemins{c, d}));
    for (const LigneAjoutee& ligne : sortie.Lignes) {
        // Every unique row is listed under group 0.
        EXPECT_EQ(ligne.Groupe, 0);
    }
    // a carries mark 1 while NombreGroupes stays 0.
    EXPECT_EQ(etat.Fichiers[0].Groupe.load(), 1);
    EXPECT_EQ(etat.NbUniques.load(), 2);
    EXPECT_EQ(etat.NombreGroupes(), 0);
    EXPECT_TRUE(fin.AvecResultats);
    // Unique mode lists through AfficherGroupeUniques with the row count, with no TrierParDefaut
    // call.
    EXPECT_EQ(sortie.Appels, (Chemins{"ViderResultats", "ChangerEtape", "ChangerEtape",
                                      "AfficherGroupeUniques 2"}));
    EXPECT_EQ(etat.PositionProgression.load(), 4);
}

TEST(RechercheTest, AucunFichierFinitAuStade5) {
    DossierTemporaire dossier;
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine()});
    SortieEnregistree sortie;
    const FinDeRecherche fin = Chercher(etat, sortie);
    EXPECT_EQ(etat.Etape.load(), 5);
    EXPECT_EQ(etat.Fichiers.Taille(), 0u);
    EXPECT_EQ(etat.NombreGroupes(), 0);
    // With no file, nothing is counted as unique, duplicate or error; the report holds only its
    // opening line, the one root and Message(15).
    EXPECT_EQ(etat.NbUniques.load() + etat.NbDupliques.load() + etat.NbErreurs.load(), 0);
    EXPECT_FALSE(fin.AvecResultats);
    EXPECT_EQ(sortie.RapportSansHeure(),
              (Chemins{Message(301), Message(320) + dossier.Racine(), Message(15)}));
}

TEST(RechercheTest, RapportDansLOrdre) {
    DossierTemporaire dossier;
    dossier.EcrireMotif("1/a", 10, 1);
    dossier.EcrireMotif("2/a", 10, 1);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("1") + "*", dossier.Dossier("2")});
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    // Each root appears in the report as given, the "*" one included, before Message(321) and
    // Message(15).
    EXPECT_EQ(sortie.RapportSansHeure(),
              (Chemins{Message(301), Message(320) + dossier.Racine() + "1/*",
                       Message(320) + dossier.Racine() + "2/", Message(321), Message(15)}));
    EXPECT_EQ(etat.DossiersRecherches, etat.Racines);
    // With groups found, the calls end with TrierParDefaut then AfficherGroupes.
    EXPECT_EQ(sortie.Appels, (Chemins{"ViderResultats", "ChangerEtape", "ChangerEtape",
                                      "TrierParDefaut", "AfficherGroupes"}));
}

TEST(RechercheTest, RechercheAutomatiqueSansEntetes) {
    DossierTemporaire dossier;
    dossier.EcrireMotif("1/a", 10, 1);
    dossier.EcrireMotif("2/a", 10, 1);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine() + "*"});
    etat.EnregistrementDemande = true;
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    // With EnregistrementDemande set, the calls end at TrierParDefaut, without the AfficherGroupes
    // of the previous test.
    EXPECT_EQ(sortie.Appels.back(), "TrierParDefaut");
}

struct CasCles {
    const char* Nom;
    bool MemeNom;
    bool MemeExtension;
    bool MemeTaille;
    int Groupes;
};

std::ostream& operator<<(std::ostream& sortie, const CasCles& cas) {
    return sortie << cas.Nom;
}

class ClesTest : public ::testing::TestWithParam<CasCles> {};

// Photo.jpg (3 bytes), photo.JPG (4 bytes), autre.jpg (4 bytes).
TEST_P(ClesTest, NomsEtExtensionsSansEgardALaCasse) {
    const CasCles& cas = GetParam();
    DossierTemporaire dossier;
    dossier.Ecrire("1/Photo.jpg", "abc");
    dossier.Ecrire("2/photo.JPG", "abcd");
    dossier.Ecrire("3/autre.jpg", "abce");
    EtatRecherche etat;
    etat.Racines = {dossier.Dossier("1"), dossier.Dossier("2"), dossier.Dossier("3")};
    etat.MemeNom = cas.MemeNom;
    etat.MemeExtension = cas.MemeExtension;
    etat.MemeTaille = cas.MemeTaille;
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    EXPECT_EQ(etat.NombreGroupes(), cas.Groupes);
}

// Traced on the three files. "nom" pairs Photo.jpg with photo.JPG despite case. "extension"
// expects one group from the shared jpg extension. "nom_et_taille" finds none, since those two are
// 3 and 4 bytes. "extension_et_taille" keeps photo.JPG and autre.jpg, both 4 bytes. With no key,
// one group is expected.
INSTANTIATE_TEST_SUITE_P(Cas, ClesTest,
                         ::testing::Values(CasCles{"nom", true, false, false, 1},
                                           CasCles{"extension", false, true, false, 1},
                                           CasCles{"nom_et_taille", true, false, true, 0},
                                           CasCles{"extension_et_taille", false, true, true, 1},
                                           CasCles{"aucun_critere", false, false, false, 1}));

// The letter case of a name does not depend on the locale the process runs
// in: the headless driver and the window pair the same names.
TEST(RechercheTest, NomsAccentuesAppariesDansLaLocaleC) {
    // Sets LC_ALL to C in the environment and in the process locale, so any case folding that
    // depends on the locale sees the C locale.
    const VariableTemporaire locale("LC_ALL", "C");
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    DossierTemporaire dossier;
    const std::string photo = dossier.Ecrire("1/Photo.JPG", "a");
    const std::string ete = dossier.Ecrire("1/\xC3\x89t\xC3\xA9.txt", "bc");
    const std::string photoBis = dossier.Ecrire("2/photo.jpg", "def");
    const std::string eteBis = dossier.Ecrire("2/\xC3\xA9t\xC3\xA9.txt", "ghij");
    EtatRecherche etat;
    etat.Racines = {dossier.Dossier("1"), dossier.Dossier("2")};
    etat.MemeNom = true;
    SortieEnregistree sortie;
    Chercher(etat, sortie);
    // Two groups are expected: the Photo pair and the .txt pair.
    EXPECT_EQ(etat.NombreGroupes(), 2);
    Chemins lignes = CheminsDesLignes(etat, sortie);
    // Both sides are sorted, since row order is not under test here.
    std::sort(lignes.begin(), lignes.end());
    Chemins attendues{photo, ete, photoBis, eteBis};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(lignes, attendues);
}

TEST(RechercheTest, AnnulationGardeLesLignesTrouvees) {
    DossierTemporaire dossier;
    for (int i = 0; i < 6; ++i) {
        dossier.EcrireMotif("a/" + std::to_string(i), 100 + i, i);
        dossier.EcrireMotif("b/" + std::to_string(i), 100 + i, i);
    }
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("a"), dossier.Dossier("b")});
    SortieEnregistree sortie;
    // Stops the search as soon as the second row is added.
    sortie.SurAjout = [&](int32_t lignes) {
        if (lignes == 2) {
            etat.Arret = ARRET_UTILISATEUR;
        }
    };
    const FinDeRecherche fin = Chercher(etat, sortie);
    // Only the first group's two rows remain, and the search ends at stage 4 with Message(16).
    EXPECT_EQ(sortie.Lignes.size(), 2u);
    EXPECT_EQ(etat.NombreGroupes(), 1);
    EXPECT_TRUE(fin.AvecResultats);
    EXPECT_FALSE(fin.BoiteErreurs);
    EXPECT_EQ(sortie.RapportSansHeure().back(), Message(16));
    EXPECT_EQ(etat.Etape.load(), 4);
}

// Stopped while key classes are still being read: the groups of the classes
// done before stay listed with their headers, and the counters are those of
// the rows listed.
TEST(RechercheTest, AnnulationPendantLaLectureGardeLesClassesFinies) {
    constexpr int Classes = 60;
    DossierTemporaire dossier;
    for (int i = 0; i < Classes; ++i) {
        // 60 classes of two identical files, one class per size from 20000 to 20059.
        dossier.EcrireMotif("a/" + std::to_string(i), 20000 + i, i);
        dossier.EcrireMotif("b/" + std::to_string(i), 20000 + i, i);
    }
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Dossier("a"), dossier.Dossier("b")});
    SortieEnregistree sortie;
    int unites = 0;
    Chercher(etat, sortie, [&](Travailleur travailleur) {
        // Stops on the tenth unit the Recherche worker does at stage 3, while classes are still
        // being read.
        if (travailleur == Travailleur::Recherche && etat.Etape.load() == 3 && ++unites == 10) {
            etat.Arret = ARRET_UTILISATEUR;
        }
        return false;
    });
    ASSERT_FALSE(sortie.Lignes.empty());
    EXPECT_LT(sortie.Lignes.size(), 2u * Classes);
    EXPECT_EQ(sortie.Appels.back(), "AfficherGroupes");
    // Two rows per group: every listed group is complete.
    EXPECT_EQ(static_cast<std::size_t>(etat.NombreGroupes()) * 2, sortie.Lignes.size());
    // The classes come in the order of their second file: the groups are
    // those of the first ones.
    std::vector<LigneAjoutee> attendues;
    // Maps each size to its first file; the second file of a size closes its class.
    std::map<uint64_t, int32_t> premierDeTaille;
    // Walks the files in index order. When a size is met again, its class's two rows are appended
    // under the next group number, rows / 2. The walk stops once as many rows are expected as were
    // listed.
    for (int32_t f = 0; f < etat.NbFichiers.load() && attendues.size() < sortie.Lignes.size();
         ++f) {
        const auto [premier, nouveau] = premierDeTaille.emplace(etat.Fichiers[f].Taille, f);
        if (!nouveau) {
            const auto groupe = static_cast<int32_t>(attendues.size() / 2);
            attendues.push_back({premier->second, groupe});
            attendues.push_back({f, groupe});
        }
    }
    EXPECT_EQ(sortie.Lignes, attendues);
    uint64_t taille = 0;
    for (const LigneAjoutee& ligne : sortie.Lignes) {
        taille += etat.Fichiers[ligne.Fichier].Taille;
    }
    // The counters cover the listed rows only.
    EXPECT_EQ(etat.NbDupliques.load(), static_cast<int32_t>(sortie.Lignes.size()));
    EXPECT_EQ(etat.TailleDupliques.load(), taille);
}

// Reading a sparse gigabyte takes long enough for the stop to land inside.
TEST(RechercheTest, ArretPendantUneLongueComparaison) {
    DossierTemporaire dossier;
    const std::string a = dossier / "a";
    const std::string b = dossier / "b";
    for (const std::string& chemin : {a, b}) {
        // Two 4 GiB files made with ftruncate, so they are holes with no data written: all zeros
        // and identical.
        const int descripteur = ::open(chemin.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(descripteur, 0);
        ASSERT_EQ(::ftruncate(descripteur, off_t{1} << 32), 0);
        ::close(descripteur);
    }
    std::atomic<int32_t> arret = 0;
    TamponsComparaison tampons;
    OuvreurFichiers ouvreur;
    Comparaison resultat = Comparaison::Identiques;
    // Compares on another thread so the stop can be set while it reads.
    std::thread comparaison([&] {
        resultat = ComparerContenus(ouvreur, CheminFichier::De(a), CheminFichier::De(b),
                                    RegionPour(uint64_t{1} << 32, false, -1, 0), arret, tampons);
    });
    // Set right after the thread starts; the comparison must return Arretee, not Identiques.
    arret = ARRET_UTILISATEUR;
    comparaison.join();
    EXPECT_EQ(resultat, Comparaison::Arretee);
}

} // namespace
