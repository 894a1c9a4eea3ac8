// The engine against the literal search on random folders: same rows in the
// same order, same groups, marks, counters and error lines.
#include "engine/tests/ReferenceRecherche.h"
#include "engine/tests/SortieEnregistree.h"
#include "tests/support/DossierTemporaire.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

// BlocsMax also works as the switch: any positive value turns LimiterComparaison on.
struct Criteres {
    const char* Nom;
    bool ModeDoublons;
    bool MemeTaille;
    bool MemeContenu;
    bool MemeNom;
    bool MemeExtension;
    bool MemeDate;
    int64_t BlocsMax; // -1: no limit
};

std::ostream& operator<<(std::ostream& sortie, const Criteres& criteres) {
    return sortie << criteres.Nom;
}

// Every content case also requires equal sizes. The limits 1, 4 and 5 are below the ten blocks of
// a 40960-byte file, so such files take the limited comparison.
constexpr Criteres CasCriteres[] = {
    {"contenu", true, true, true, false, false, false, -1},
    {"contenu_uniques", false, true, true, false, false, false, -1},
    {"contenu_limite1", true, true, true, false, false, false, 1},
    {"contenu_limite4", true, true, true, false, false, false, 4},
    {"contenu_limite5_uniques", false, true, true, false, false, false, 5},
    {"contenu_nom", true, true, true, true, false, false, -1},
    {"contenu_extension_date", true, true, true, false, true, true, -1},
    {"taille", true, true, false, false, false, false, -1},
    {"nom", true, false, false, true, false, false, -1},
    {"nom_uniques", false, false, false, true, false, false, -1},
    {"aucun", true, false, false, false, false, false, -1},
};

// These sizes sit around the 4096-byte block: empty, shorter than a block, exactly one or two
// blocks, and partial last blocks.
constexpr uint64_t Tailles[] = {0, 7, 4096, 5000, 8192, 6 * 4096 + 100, 10 * 4096};
// The names come in pairs differing only in case, and one has no extension, to exercise the
// lower-cased name and extension criteria.
constexpr const char* Noms[] = {"a.txt", "A.TXT", "b.jpg", "c", "b.JPG"};

// Seeds 0, 3, 6...: sizes and contents spread over a few values. Others: one
// size and a handful of contents, so that the long chains of candidates of
// a crowded key class decide the order in which groups are made; seeds 2,
// 5, 8... with many unreadable files among them.
class ReferenceTest : public ::testing::TestWithParam<std::tuple<Criteres, int>> {};

TEST_P(ReferenceTest, LeMoteurDonneLaRechercheLitterale) {
    const auto& [criteres, graine] = GetParam();
    // A fixed formula on the seed keeps each case repeatable.
    std::mt19937 hasard(static_cast<uint32_t>(graine) * 7919u + 17u);
    const bool classeUnique = graine % 3 != 0;
    // A file is deleted later with odds of 1 in 4 for seeds 2, 5, 8..., and 1 in 9 otherwise.
    const uint32_t illisibles = graine % 3 == 2 ? 4 : 9;
    const uint32_t contenus = 2 + hasard() % 6;
    DossierTemporaire dossier;
    const int nombre = 6 + static_cast<int>(hasard() % 40);
    std::vector<std::string> chemins;
    std::vector<std::string> aEffacer;
    for (int i = 0; i < nombre; ++i) {
        const uint64_t taille = classeUnique ? 10 * 4096 : Tailles[hasard() % std::size(Tailles)];
        const uint32_t motif = hasard() % (classeUnique ? contenus : 3);
        int64_t difference = -1;
        // For about half of the files under spread seeds, one offset goes to EcrireMotif: the
        // first byte, the middle, the last byte, or 4096 when the file is longer than a block
        // (else 0). Otherwise the offset is -1.
        if (!classeUnique && hasard() % 2 == 0 && taille > 0) {
            const uint64_t endroits[] = {0, taille / 2, taille - 1,
                                         taille > 4096 ? uint64_t{4096} : 0};
            difference = static_cast<int64_t>(endroits[hasard() % 4]);
        }
        // Each file sits in its own folder under one of four, so repeated names never collide.
        std::string relatif = "d";
        relatif.append(std::to_string(i % 4)).append("/").append(std::to_string(i));
        relatif.append("/").append(Noms[hasard() % std::size(Noms)]);
        const std::string chemin = dossier.EcrireMotif(relatif, taille, motif, difference);
        // Half of the files get the same fixed timestamps, so MemeDate meets both equal and
        // different dates.
        if (hasard() % 2 == 0) {
            const timespec temps[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
            ::utimensat(AT_FDCWD, chemin.c_str(), temps, 0);
        }
        if (hasard() % illisibles == 0) {
            aEffacer.push_back(chemin);
        }
    }

    EtatRecherche etat;
    etat.ModeDoublons = criteres.ModeDoublons;
    etat.MemeTaille = criteres.MemeTaille;
    etat.MemeContenu = criteres.MemeContenu;
    etat.MemeNom = criteres.MemeNom;
    etat.MemeExtension = criteres.MemeExtension;
    etat.MemeDate = criteres.MemeDate;
    etat.LimiterComparaison = criteres.BlocsMax > 0;
    etat.BlocsMax = criteres.BlocsMax;
    etat.Racines = {dossier.Racine() + "*"};
    SortieEnregistree sortie;
    // Files vanish once the scan is over and every file is paired, before
    // any content is read.
    std::atomic<bool> effaces = false;
    // exchange lets the deletion run once, even if several Analyse calls see the full pairing
    // count.
    Chercher(etat, sortie, [&](Travailleur travailleur) {
        if (travailleur == Travailleur::Analyse && etat.IndexAppariement.load() == nombre &&
            !effaces.exchange(true)) {
            for (const std::string& chemin : aEffacer) {
                std::remove(chemin.c_str());
            }
        }
        return false;
    });
    ASSERT_EQ(etat.NbFichiers.load(), nombre);
    ASSERT_EQ(etat.Etape.load(), 5);

    // The reference runs after the engine, on the engine's file list. Deleted files fail to open
    // for the reference too, so the error lines are comparable.
    const ResultatReference attendu = RechercheReference(etat);
    const ResultatReference obtenu = ResultatMoteur(etat, sortie);
    EXPECT_EQ(obtenu.Lignes, attendu.Lignes);
    EXPECT_EQ(obtenu.LignesErreur, attendu.LignesErreur);
    EXPECT_EQ(obtenu.Marques, attendu.Marques);
    EXPECT_EQ(obtenu.Groupes, attendu.Groupes);
    EXPECT_EQ(obtenu.NbUniques, attendu.NbUniques);
    EXPECT_EQ(obtenu.TotalUniques, attendu.TotalUniques);
    EXPECT_EQ(obtenu.NbDupliques, attendu.NbDupliques);
    EXPECT_EQ(obtenu.TailleDupliques, attendu.TailleDupliques);
    EXPECT_EQ(obtenu.NbErreurs, attendu.NbErreurs);
}

// 11 criteria times seeds 0 to 11 give 132 cases.
INSTANTIATE_TEST_SUITE_P(Hasard, ReferenceTest,
                         ::testing::Combine(::testing::ValuesIn(CasCriteres),
                                            ::testing::Range(0, 12)));

} // namespace
