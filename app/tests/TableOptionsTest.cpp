// Option.ini to the wizard's choices and on to the criteria, without window.
#include "app/TableOptions.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <gtest/gtest.h>

namespace {

// A case names itself, gives the Option.ini text to write and edits the default criteria into the
// ones that text should produce; an edit that does nothing means the text must change nothing.
struct CasOptions {
    const char* nom;
    const char* ini;
    std::function<void(CriteresRecherche&)> attendu;
};

// What the defaults give: same content, protection on.
CriteresRecherche ParDefaut() {
    // Starts from a default-built CriteresRecherche and sets only what the defaults change, so
    // each case lambda states just its own difference.
    CriteresRecherche criteres;
    criteres.MemeTaille = criteres.MemeContenu = true;
    criteres.Extensions = {".dll", ".exe"};
    criteres.DossiersExclus = {"/usr"};
    criteres.Racines = {"/data/*"};
    return criteres;
}

// Numeric fields keep only their digits, cut to nine, and sizes come out in thousands: "Ko
// compare=-5" keeps "5", so BlocsMax is 5 * 1000 / 4096 + 1 = 1 + 1 = 2.
const CasOptions kCas[] = {
    {"sans fichier", "", [](CriteresRecherche&) {}},
    {"le contenu amène la taille",
     "[Analyse]\r\nTypeRecherche=2\r\nTaille=0\r\nContenu=1\r\nExtension=0\r\n",
     [](CriteresRecherche&) {}},
    {"type hors bornes", "[Analyse]\r\nTypeRecherche=9\r\n",
     [](CriteresRecherche& a) {
         // A TypeRecherche outside the known values gives same extension instead of same content,
         // while -3 leaves the defaults unchanged.
         a.MemeExtension = true;
         a.MemeContenu = false;
     }},
    {"type négatif", "[Analyse]\r\nTypeRecherche=-3\r\n", [](CriteresRecherche&) {}},
    {"uniques", "[Analyse]\r\nRechercheFichiersUniques=7\r\n",
     [](CriteresRecherche& a) { a.ModeDoublons = false; }},
    {"ko compare négatif",
     "[Analyse]\r\nTypeRecherche=2\r\nContenu=1\r\nAccelerer=1\r\nExtension=0\r\nKo compare=-5\r\n",
     [](CriteresRecherche& a) {
         a.LimiterComparaison = true;
         // The block count is rounded up by one after integer division, so a limit smaller than
         // one 4096-byte block still compares one block.
         a.BlocsMax = 5 * 1000 / 4096 + 1;
     }},
    {"ko compare en lettres",
     "[Analyse]\r\nTypeRecherche=2\r\nContenu=1\r\nAccelerer=1\r\nExtension=0\r\nKo "
     "compare=abc\r\n",
     [](CriteresRecherche&) {}},
    {"ko compare trop long",
     "[Analyse]\r\nTypeRecherche=2\r\nContenu=1\r\nAccelerer=1\r\nExtension=0\r\n"
     "Ko compare=123456789012345678901234567890\r\n",
     [](CriteresRecherche& a) {
         a.LimiterComparaison = true;
         // Thirty digits are cut to "123456789", and 123456789 * 1000 = 123456789000 overflows 32
         // bits, hence int64_t; divided by 4096 that gives 30140817, plus 1 gives 30140818.
         a.BlocsMax = int64_t{123456789} * 1000 / 4096 + 1;
     }},
    {"accélérer sans contenu",
     "[Analyse]\r\nTypeRecherche=2\r\nAccelerer=1\r\nContenu=0\r\nExtension=0\r\n",
     [](CriteresRecherche& a) { a.MemeContenu = false; }},
    {"taille min en lettres", "[Filtre]\r\nTailleMinActif=1\r\nTailleMin=abc\r\n",
     [](CriteresRecherche&) {}},
    {"taille min négative", "[Filtre]\r\nTailleMinActif=1\r\nTailleMin=-20\r\n",
     [](CriteresRecherche& a) { a.TailleMin = 20000; }},
    {"taille max trop longue", "[Filtre]\r\nTailleMaxActif=1\r\nTailleMax=99999999999999999\r\n",
     [](CriteresRecherche& a) { a.TailleMax = int64_t{999999999} * 1000; }},
    {"taille max inactive", "[Filtre]\r\nTailleMax=1\r\n", [](CriteresRecherche&) {}},
    {"exclusion",
     "[Filtre]\r\nFiltrer les extensions=1\r\nExtensions Incluses=0\r\n"
     "Liste Extensions Incluses=.a\r\nListe Extensions Excluses=.B\r\n",
     [](CriteresRecherche& a) {
         // With "Extensions Incluses=0" the included list ".a" is ignored, while ".B" is lowered
         // and joins the protected ".dll" and ".exe" in sorted order.
         a.Extensions = {".b", ".dll", ".exe"};
     }},
    {"inclusion sans protection",
     "[Filtre]\r\nFiltrer les extensions=1\r\nListe Extensions Incluses=.a\r\n"
     "Liste Extensions Excluses=.B\r\n",
     [](CriteresRecherche& a) {
         a.Extensions = {".a"};
         a.FiltreInclusion = true;
         a.DossiersExclus.clear();
         a.Racines = {"/data/*", "/usr/*"};
     }},
    {"caches protégés restent exclus", "[Filtre]\r\nInclure les fichiers et dossiers cachés=1\r\n",
     [](CriteresRecherche&) {}},
    {"caches sans protection",
     "[Filtre]\r\nInclure les fichiers et dossiers cachés=1\r\nProtéger les fichiers "
     "systèmes=0\r\n",
     [](CriteresRecherche& a) {
         // Hidden files are only let in once protection is off; the expected criteria then drop
         // the protected extensions and folders and keep both roots.
         a.InclureCaches = true;
         a.Extensions.clear();
         a.DossiersExclus.clear();
         a.FiltreInclusion = true;
         a.Racines = {"/data/*", "/usr/*"};
     }},
};

class TableOptionsTest : public testing::TestWithParam<CasOptions> {};

TEST_P(TableOptionsTest, DesReglagesAuxCriteres) {
    DossierTemporaire dossier;
    const std::string options = dossier.Chemin("Option.ini");
    EcrireFichier(options, GetParam().ini);
    ChoixRecherche choix = LireChoix(FichierIni(options));
    choix.Dossiers = {"/data/*", "/usr/*"};
    CriteresRecherche attendu = ParDefaut();
    GetParam().attendu(attendu);
    EXPECT_EQ(DefinirCriteres(choix, {"/usr"}).Criteres, attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, TableOptionsTest, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<CasOptions>& info) {
                             // The names in nom hold spaces and accents, which gtest rejects in
                             // test names, so the index is used instead.
                             return "cas" + std::to_string(info.index);
                         });

TEST(TableOptions, ChaqueCleUneFoisEtChaqueRangUneFois) {
    const auto ordre = OptionsDansLOrdreDeChargement();
    for (const OptionDeclaree* option : ordre)
        ASSERT_NE(option, nullptr);
    // Compares every pair of keys, so a key declared twice fails once for each duplicate pair.
    for (std::size_t i = 0; i < TableOptions.size(); ++i)
        for (std::size_t j = i + 1; j < TableOptions.size(); ++j)
            EXPECT_STRNE(TableOptions[i].Cle, TableOptions[j].Cle);
}

TEST(TableOptions, LesChampsNumeriquesGardentLeursChiffres) {
    DossierTemporaire dossier;
    const std::string options = dossier.Chemin("Option.ini");
    EcrireFichier(
        options,
        "[Filtre]\r\nTailleMin=abc\r\nTailleMax=1234567890123\r\n[Analyse]\r\nKo compare=-5\r\n");
    const ChoixRecherche choix = LireChoix(FichierIni(options));
    // Digit filtering happens at reading: letters give an empty field, "1234567890123" keeps its
    // first nine digits and the minus sign of "-5" is dropped.
    EXPECT_EQ(choix.TailleMin, "");
    EXPECT_EQ(choix.TailleMax, "123456789");
    EXPECT_EQ(choix.KoCompare, "5");
}

// A run without window saves the choices it searched with; reading them
// back gives the same choices, in either extension mode, and a key that is
// no search choice keeps its value.
TEST(TableOptions, LesChoixEnregistresSeRelisentALIdentique) {
    for (const bool incluses : {true, false}) {
        DossierTemporaire dossier;
        const std::string options = dossier.Chemin("Option.ini");
        EcrireFichier(options, "[Suppression]\r\nCorbeille=0\r\n");
        ChoixRecherche choix = LireChoix(FichierIni(options));
        choix.Genre = GenreRecherche::Uniques;
        choix.Type = TypeRecherche::Autre;
        choix.Contenu = true;
        choix.Accelerer = true;
        choix.KoCompare = "250";
        choix.ProtegerSysteme = false;
        choix.InclureCaches = true;
        choix.TailleMinActive = true;
        choix.TailleMin = "12";
        choix.FiltrerExtensions = true;
        choix.ExtensionsIncluses = incluses;
        choix.ListeExtensions = "jpg;png";
        Reglages reglages(options);
        EnregistrerChoix(choix, reglages);
        // A failed write ends the whole test here, since ASSERT returns from the test function and
        // skips the other extension mode.
        ASSERT_FALSE(reglages.Echec());
        const ChoixRecherche relu = LireChoix(FichierIni(options));
        EXPECT_EQ(relu.Genre, choix.Genre);
        EXPECT_EQ(relu.Type, choix.Type);
        EXPECT_TRUE(relu.Contenu && relu.Accelerer && relu.InclureCaches && relu.TailleMinActive);
        EXPECT_FALSE(relu.ProtegerSysteme);
        EXPECT_EQ(relu.KoCompare, "250");
        EXPECT_EQ(relu.TailleMin, "12");
        EXPECT_EQ(relu.ExtensionsIncluses, incluses);
        EXPECT_EQ(relu.ListeExtensions, "jpg;png");
        EXPECT_FALSE(FichierIni(options).LireBooleen("Suppression", "Corbeille", true));
    }
}

} // namespace
