// The file actions on a file whose path is longer than one system call
// accepts: the walk finds such files, so the list may offer them.
#include "platform/ConstatFichier.h"
#include "platform/DateDos.h"
#include "platform/DeplacementFichier.h"
#include "platform/Descripteur.h"
#include "platform/Existence.h"
#include "platform/OuvrirChemin.h"
#include "platform/SuppressionFichier.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <climits>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr std::time_t kDate = 1'600'000'000;

// Lookups, the size-and-date check, moves both ways and deletion must all reach a file whose full
// path exceeds 8000 bytes, as asserted below.
TEST(EntreeAtteinte, ActionsSurUnCheminDe8000Octets) {
    DossierTemporaire dossier;
    const std::string profond = dossier.EcrireAuFond("p", std::string(199, 'd'), 40, "contenu");
    ASSERT_GT(profond.size(), 8000u);
    {
        // The modification time is set through a descriptor from OuvrirChemin, so even this setup
        // step relies on opening the long path.
        const Descripteur fichier(OuvrirChemin(AT_FDCWD, profond, O_WRONLY | O_CLOEXEC));
        const timespec dates[2] = {{kDate, 0}, {kDate, 0}};
        ASSERT_EQ(::futimens(fichier.Valeur(), dates), 0);
    }
    // The DOS date of kDate stands for the date a result row would have recorded, as
    // ConstaterFichier expects.
    const int32_t dateDos = DateDosDepuisInstant(kDate);
    // Cutting the last byte off the path must leave a folder, as the DossierExiste check below
    // expects.
    const std::string dossierProfond = profond.substr(0, profond.size() - 1);
    EXPECT_TRUE(FichierExiste(profond));
    EXPECT_FALSE(DossierExiste(profond));
    EXPECT_TRUE(DossierExiste(dossierProfond));
    // "contenu" is 7 bytes. Size 7 with the set date gives Inchange; size 8 gives Modifie.
    EXPECT_EQ(ConstaterFichier(profond, 7, dateDos), ConstatFichier::Inchange);
    EXPECT_EQ(ConstaterFichier(profond, 8, dateDos), ConstatFichier::Modifie);

    const std::string court = dossier.Chemin("court");
    ASSERT_EQ(DeplacerFichier(profond, court), IssueDeplacement::Deplace);
    EXPECT_EQ(ContenuFichier(court), "contenu");
    EXPECT_EQ(ConstaterFichier(profond, 7, dateDos), ConstatFichier::Absent);
    // Moving the file back onto the long path keeps its size and date, so it is again Inchange.
    ASSERT_EQ(DeplacerFichier(court, profond), IssueDeplacement::Deplace);
    EXPECT_EQ(ConstaterFichier(profond, 7, dateDos), ConstatFichier::Inchange);
    EcrireFichier(court, "autre");
    // An existing target is never replaced, even at the long path.
    EXPECT_EQ(DeplacerFichier(court, profond), IssueDeplacement::CibleExistante);

    EXPECT_TRUE(SupprimerFichier(profond));
    EXPECT_FALSE(FichierExiste(profond));
    EXPECT_EQ(ConstaterFichier(profond, 7, dateDos), ConstatFichier::Absent);
    // A second deletion of the now missing file reports failure.
    EXPECT_FALSE(SupprimerFichier(profond));
}

} // namespace
