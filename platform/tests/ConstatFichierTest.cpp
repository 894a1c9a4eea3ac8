/*
 * Checks ConstaterFichier against a file whose size and DOS date were recorded, trying changed
 * values, a link, a folder and missing paths.
 */
#include "platform/ConstatFichier.h"

#include "platform/DateDos.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(ConstatFichier, CompareTailleEtDateAuRelevé) {
    DossierTemporaire dossier;
    constexpr std::time_t kDate = 1'600'000'000;
    // The file is written with kDate, so this DOS date matches the file's own.
    const int32_t date = DateDosDepuisInstant(kDate);
    EcrireFichier(dossier.Chemin("f"), "abc", kDate);
    std::filesystem::create_symlink(dossier.Chemin("f"), dossier.Chemin("lien"));
    std::filesystem::create_directory(dossier.Chemin("d"));

    struct Cas {
        std::string nom;
        uint64_t taille;
        int32_t date;
        ConstatFichier attendu;
    };
    // A link to the matching file and a folder are both seen as changed, not absent. A path going
    // through a file, f/sous, counts as absent like a missing name. A date one minute later counts
    // as a change.
    const Cas cas[] = {
        {"f", 3, date, ConstatFichier::Inchange},
        {"f", 4, date, ConstatFichier::Modifie},
        {"f", 3, DateDosDepuisInstant(kDate + 60), ConstatFichier::Modifie},
        {"lien", 3, date, ConstatFichier::Modifie},
        {"d", 0, date, ConstatFichier::Modifie},
        {"absent", 3, date, ConstatFichier::Absent},
        {"f/sous", 3, date, ConstatFichier::Absent},
    };
    // The name is printed with a failure to show which case broke.
    for (const Cas& c : cas)
        EXPECT_EQ(ConstaterFichier(dossier.Chemin(c.nom), c.taille, c.date), c.attendu) << c.nom;
}

} // namespace
