/*
 * Tests the bench corpus end to end. They check plan shapes at full scale, million's even spread,
 * the default list, and seed determinism. They also check that FluxContenu bytes do not depend on
 * piece size, that samesize_late differs only at the end, that written files group exactly as
 * GroupesAttendus says, and the canonical text form. Small scales keep every written corpus quick.
 */
#include "bench/corpus/EcritureCorpus.h"
#include "bench/corpus/FormeCanonique.h"
#include "bench/corpus/PlanCorpus.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Reassembles one content by reading it in pieces of `morceau` bytes until Restant reaches zero.
std::string Contenu(const PlanCorpus& plan, uint32_t indice, size_t morceau) {
    FluxContenu flux(plan, plan.Contenus[indice]);
    std::string octets;
    std::vector<std::byte> tampon(morceau);
    while (flux.Restant() > 0) {
        const size_t n = flux.Lire(tampon);
        octets.append(reinterpret_cast<const char*>(tampon.data()), n);
    }
    return octets;
}

struct Forme {
    std::string Nom;
    size_t NbFichiers;
    size_t NbDossiers;
    // Lower bounds, since group sizes are drawn; for million, 100,000 copies at up to 4 per
    // original make at least 25,000 groups.
    size_t NbGroupes; // at least
    uint64_t TailleMin;
    uint64_t TailleMax;
    size_t NbVides;
};

} // namespace

// Folder counts follow the descriptions: small has 10 × 100 = 1,000, large 4, samesize 10,
// samesize_late 4, and million 1,000.
TEST(PlanCorpus, FullSizeCorporaHaveTheAnnouncedShape) {
    // small: 100,000 distinct + 10,000 copies + 1,000 empty files; large: 200 +
    // 40 copies; samesize: 5,000 + 50; samesize_late: 2,000 + 20; million:
    // 899,900 distinct + 100,000 copies + 100 empty files.
    const Forme formes[] = {
        {"small", 111'000, 1'000, 1'000, 16, 64 * 1024, 1'000},
        {"large", 240, 4, 14, 1 << 20, 20 << 20, 0},
        {"samesize", 5'050, 10, 50, 4096, 4096, 0},
        {"samesize_late", 2'020, 4, 20, 1 << 20, 1 << 20, 0},
        {"million", 1'000'000, 1'000, 25'000, 16, 4096, 100},
    };
    for (const Forme& forme : formes) {
        SCOPED_TRACE(forme.Nom);
        const PlanCorpus plan = *PlanifierCorpus(forme.Nom, 1);
        EXPECT_EQ(plan.Fichiers.size(), forme.NbFichiers);
        EXPECT_EQ(plan.Dossiers.size(), forme.NbDossiers);
        const GroupesChemins groupes = GroupesAttendus(plan);
        EXPECT_GE(groupes.size(), forme.NbGroupes);
        size_t vides = 0;
        for (const FichierPrevu& fichier : plan.Fichiers) {
            const uint64_t taille = plan.Contenus[fichier.Contenu].Taille;
            vides += taille == 0;
            EXPECT_LE(taille, forme.TailleMax);
            EXPECT_TRUE(taille == 0 || taille >= forme.TailleMin);
        }
        EXPECT_EQ(vides, forme.NbVides);
        for (const std::vector<std::string>& groupe : groupes)
            EXPECT_TRUE(groupe.size() >= 2 && (groupe.size() <= 5 || groupe.size() == vides));
    }
}

TEST(PlanCorpus, MillionHasAThousandFilesInEveryFolder) {
    const PlanCorpus plan = *PlanifierCorpus("million", 1);
    std::map<std::string, size_t> parDossier;
    for (const FichierPrevu& fichier : plan.Fichiers)
        ++parDossier[fichier.Chemin.substr(0, fichier.Chemin.rfind('/'))];
    ASSERT_EQ(parDossier.size(), 1'000u);
    for (const auto& [dossier, nombre] : parDossier)
        EXPECT_EQ(nombre, 1'000u) << dossier;
}

TEST(PlanCorpus, DefaultCorporaLeaveTheMillionOut) {
    EXPECT_EQ(CorpusParDefaut(),
              (std::vector<std::string>{"small", "large", "samesize", "samesize_late"}));
}

TEST(PlanCorpus, SameSeedSamePlanOtherSeedOtherPlan) {
    // At 0.01, small has 1,000 distinct contents, 100 copies, 10 empty files and 10 folders.
    const PlanCorpus a = *PlanifierCorpus("small", 7, 0.01);
    const PlanCorpus b = *PlanifierCorpus("small", 7, 0.01);
    const PlanCorpus c = *PlanifierCorpus("small", 8, 0.01);
    ASSERT_EQ(a.Fichiers.size(), b.Fichiers.size());
    for (size_t i = 0; i < a.Fichiers.size(); ++i) {
        EXPECT_EQ(a.Fichiers[i].Chemin, b.Fichiers[i].Chemin);
        EXPECT_EQ(a.Contenus[a.Fichiers[i].Contenu].Graine,
                  b.Contenus[b.Fichiers[i].Contenu].Graine);
    }
    // Another seed is only required to change the grouping, not every path.
    EXPECT_NE(GroupesAttendus(a), GroupesAttendus(c));
    EXPECT_FALSE(PlanifierCorpus("nothing", 1));
}

TEST(FluxContenu, BytesDoNotDependOnThePiecesAskedFor) {
    // At 0.002 there are 4 distinct contents and 1 copy. The piece size of 4,093 does not divide 1
    // MiB, so piece boundaries fall at different points inside contents and across the end of the
    // shared prefix.
    const PlanCorpus plan = *PlanifierCorpus("samesize_late", 3, 0.002);
    for (uint32_t i = 0; i < plan.Contenus.size(); ++i)
        EXPECT_EQ(Contenu(plan, i, 1 << 20), Contenu(plan, i, 4093));
}

TEST(FluxContenu, LateContentsDifferOnlyInTheirLastSixteenBytes) {
    const PlanCorpus plan = *PlanifierCorpus("samesize_late", 3, 0.002);
    const std::string a = Contenu(plan, 0, 1 << 20);
    const std::string b = Contenu(plan, 1, 1 << 20);
    ASSERT_EQ(a.size(), size_t{1} << 20);
    // The first 1 MiB - 16 bytes come from the shared prefix seed, so contents 0 and 1 agree there
    // and differ only in the rest.
    EXPECT_EQ(a.substr(0, a.size() - 16), b.substr(0, b.size() - 16));
    EXPECT_NE(a.substr(a.size() - 16), b.substr(b.size() - 16));
}

// The expected groups are exactly the sets of files with equal bytes on disk.
TEST(EcritureCorpus, WrittenFilesMatchTheExpectedGroups) {
    for (const std::string& nom : NomsCorpus()) {
        SCOPED_TRACE(nom);
        // Copies scale to at least 1, so every corpus, even at these scales, has a group to find.
        const PlanCorpus plan = *PlanifierCorpus(nom, 5, nom == "small" ? 0.005 : 0.01);
        DossierTemporaire dossier;
        const BilanEcriture bilan = EcrireCorpus(plan, dossier.Chemin());
        ASSERT_EQ(bilan.Erreur, "");
        ASSERT_EQ(bilan.NbFichiers, plan.Fichiers.size());

        // Keying by the full bytes puts identical files under one key, whatever their names.
        std::map<std::string, std::vector<std::string>> parOctets;
        for (const fs::directory_entry& entree : fs::recursive_directory_iterator(dossier.Chemin()))
            if (entree.is_regular_file())
                parOctets[ContenuFichier(entree.path().string())].push_back(
                    entree.path().lexically_relative(dossier.Chemin()).string());
        GroupesChemins surDisque;
        for (auto& [octets, chemins] : parOctets)
            if (chemins.size() >= 2)
                surDisque.push_back(chemins);

        GroupesChemins attendus = GroupesAttendus(plan);
        // Both sides go through the canonical form, since directory iteration and plan order
        // differ.
        Canonicaliser(attendus);
        Canonicaliser(surDisque);
        EXPECT_FALSE(attendus.empty());
        EXPECT_EQ(surDisque, attendus);
    }
}

TEST(FormeCanonique, SortsAndKeepsEveryPathOnOneLine) {
    std::ostringstream sortie;
    EcrireGroupesCanoniques(sortie, {{"/b/2", "/b/1"}, {"/a/x\ny", "/a/back\\slash"}});
    // The groups are swapped and sorted, and "back" sorts before "x"; the backslash is doubled,
    // and the line break becomes a literal \n.
    EXPECT_EQ(sortie.str(), "/a/back\\\\slash\n/a/x\\ny\n\n/b/1\n/b/2\n");
}
