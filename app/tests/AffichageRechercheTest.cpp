// What the report page shows: the summary rows and the refresher's display.
#include "app/AffichageRecherche.h"

#include "common/FormaterNombre.h"
#include "common/FormaterTaille.h"

#include <gtest/gtest.h>

namespace {

// One case for row 2 of the summary: the three counts and whether the row is expected to be
// written.
struct CasUniques {
    int32_t NbUniques;
    int32_t NbFichiers;
    int32_t NbDupliques;
    bool Ecrite;
};

class LigneUniquesTest : public ::testing::TestWithParam<CasUniques> {};

// Row 2 shows 2 x NbUniques - NbFichiers + NbDupliques, and only when that
// is positive.
TEST_P(LigneUniquesTest, EcriteSeulementQuandPositive) {
    const CasUniques& cas = GetParam();
    EtatRecherche etat;
    etat.NbUniques = cas.NbUniques;
    etat.NbFichiers = cas.NbFichiers;
    etat.NbDupliques = cas.NbDupliques;
    // A fixed total, so a written row must show exactly FormaterTaille(1500).
    etat.TotalUniques = 1500;
    const auto ligne = LigneDuResume(etat, 2);
    ASSERT_EQ(ligne.has_value(), cas.Ecrite);
    if (ligne) {
        const int64_t valeur = 2 * cas.NbUniques - cas.NbFichiers + cas.NbDupliques;
        EXPECT_EQ(ligne->Nombre, FormaterNombre(valeur, "### ### ##0"));
        EXPECT_EQ(ligne->TailleTotale, FormaterTaille(1500));
    }
}

// The formula gives 2 - 10 = -8 and 10 - 10 = 0, not written, then 12 - 10 = 2, 8 - 10 + 4 = 2 and
// 14 - 10 + 3 = 7, written.
INSTANTIATE_TEST_SUITE_P(Cas, LigneUniquesTest,
                         ::testing::Values(CasUniques{1, 10, 0, false}, CasUniques{5, 10, 0, false},
                                           CasUniques{6, 10, 0, true}, CasUniques{4, 10, 4, true},
                                           CasUniques{7, 10, 3, true}));

TEST(AffichageRechercheTest, ResumeEtLignesDuBalayage) {
    EtatRecherche etat;
    etat.NbFichiers = 1234;
    etat.TailleFichiers = 2'500'000;
    const Resume resume = MajResume(etat);
    ASSERT_TRUE(resume[0]);
    EXPECT_EQ(resume[0]->Nombre, FormaterNombre(1234, "### ### ##0"));
    EXPECT_EQ(resume[0]->TailleTotale, FormaterTaille(2'500'000));
    EXPECT_TRUE(resume[1]);
    EXPECT_FALSE(resume[2]);
    EXPECT_EQ(LigneResumeZero().Nombre, FormaterNombre(0, "### ### ##0"));

    const Rafraichissement balayage = CalculerRafraichissement(etat);
    EXPECT_TRUE(balayage.Lignes[0]);
    EXPECT_FALSE(balayage.Lignes[1]);
    EXPECT_FALSE(balayage.Position);
    EXPECT_FALSE(balayage.Label25);
}

TEST(AffichageRechercheTest, VerificationMontreLaPaireEnCours) {
    EtatRecherche etat;
    etat.AjouterFichier("/d/a", 10, 0);
    etat.AjouterFichier("/d/b", 10, 0);
    etat.NbFichiers = 2;
    etat.Doublons.Ajouter(0, 1);
    etat.ModeAffichage = 2;
    etat.NbUniques = 1;
    etat.NbDupliques = 1;
    Rafraichissement affichage = CalculerRafraichissement(etat);
    EXPECT_FALSE(affichage.Lignes[0]);
    EXPECT_TRUE(affichage.Lignes[1]);
    EXPECT_EQ(affichage.Position, 2);
    EXPECT_EQ(affichage.Label25, "/d/a");
    etat.IndexVerification = 1;
    affichage = CalculerRafraichissement(etat);
    EXPECT_EQ(affichage.Label25, "");
    etat.ModeAffichage = 3;
    affichage = CalculerRafraichissement(etat);
    EXPECT_FALSE(affichage.Lignes[1]);
    EXPECT_FALSE(affichage.Label25);
}

TEST(AffichageRechercheTest, VerificationMontreLeFichierCompare) {
    EtatRecherche etat;
    etat.AjouterFichier("/d/a", 10, 0);
    etat.AjouterFichier("/d/b", 10, 0);
    etat.NbFichiers = 2;
    etat.ModeAffichage = 2;
    // With no pair at index 5 the label is empty until FichierCompare names a file, whose path it
    // then shows.
    etat.IndexVerification = 5;
    EXPECT_EQ(CalculerRafraichissement(etat).Label25, "");
    etat.FichierCompare = 1;
    EXPECT_EQ(CalculerRafraichissement(etat).Label25, "/d/b");
}

TEST(AffichageRechercheTest, UniquesComptesDansLaListe) {
    EtatRecherche etat;
    etat.NbFichiers = 3;
    etat.NbUniques = 1;
    etat.TotalUniques = 7;
    // Without the second argument row 2 stays absent, 2 - 3 being -1; with 1 it shows 1 unique and
    // the total of 7.
    EXPECT_FALSE(MajResume(etat)[2]);
    const Resume resume = MajResume(etat, 1);
    ASSERT_TRUE(resume[2]);
    EXPECT_EQ(resume[2]->Nombre, FormaterNombre(1, "### ### ##0"));
    EXPECT_EQ(resume[2]->TailleTotale, FormaterTaille(7));
}

TEST(AffichageRechercheTest, ChangerEtape) {
    EtatRecherche etat;
    etat.NbFichiers = 20;
    etat.NbUniques = 4;
    // Step 2 starts the verification bar from NbUniques 4 to NbFichiers 20, positioned at 4.
    etat.Etape = 2;
    ChangementEtape changement = CalculerChangerEtape(etat);
    EXPECT_TRUE(changement.Verification);
    EXPECT_EQ(changement.Minimum, 4);
    EXPECT_EQ(changement.Position, 4);
    EXPECT_EQ(changement.Maximum, 20);
    EXPECT_FALSE(changement.ListageOuArret);

    // Step 4 of a uniques search lists with its own bar from 0 to 20; a stop by the user leaves
    // that bar off.
    etat.Etape = 4;
    etat.ModeDoublons = false;
    changement = CalculerChangerEtape(etat);
    EXPECT_FALSE(changement.Verification);
    EXPECT_TRUE(changement.ListageOuArret);
    EXPECT_TRUE(changement.BarreListage);
    EXPECT_EQ(changement.Position, 0);
    EXPECT_EQ(changement.Maximum, 20);

    etat.Arret = ARRET_UTILISATEUR;
    EXPECT_FALSE(CalculerChangerEtape(etat).BarreListage);
}

} // namespace
