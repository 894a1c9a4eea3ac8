/*
 * Checks that SupprimerFichier removes only the named file. It reports false when the file is
 * missing, when the path is a folder or empty, or when the folder refuses the change.
 */
#include "platform/SuppressionFichier.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/EcritureRefusee.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(SuppressionFichier, SupprimeLeFichierEtRienDAutre) {
    DossierTemporaire dossier;
    // The name holds a non-UTF-8 byte and a space, which must reach the system unchanged.
    const std::string nom = dossier.Chemin("a\xff b");
    EcrireFichier(nom, "x");
    EcrireFichier(dossier.Chemin("voisin"), "y");
    std::filesystem::create_directory(dossier.Chemin("sous"));

    EXPECT_TRUE(SupprimerFichier(nom));
    EXPECT_FALSE(Existe(nom));
    EXPECT_TRUE(Existe(dossier.Chemin("voisin")));
    EXPECT_FALSE(SupprimerFichier(nom));
    // A folder is never removed by this call, even an empty one.
    EXPECT_FALSE(SupprimerFichier(dossier.Chemin("sous")));
    EXPECT_TRUE(Existe(dossier.Chemin("sous")));
    EXPECT_FALSE(SupprimerFichier(""));
}

TEST(SuppressionFichier, RefusDuSystemeLaisseLeFichier) {
    DossierTemporaire dossier;
    EcrireFichier(dossier.Chemin("a"), "x");
    {
        // The folder is read-only for this block only. The refused deletion must leave the file
        // and its content in place.
        EcritureRefusee refus(dossier.Chemin());
        EXPECT_FALSE(SupprimerFichier(dossier.Chemin("a")));
    }
    EXPECT_EQ(ContenuFichier(dossier.Chemin("a")), "x");
}

} // namespace
