// The wizard's choices to the criteria of a search: a table of cases.
#include "engine/ChoixRecherche.h"

#include "common/Messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The base choice that every case starts from: type Autre, no system protection and one root, with
// every other field at the ChoixRecherche default.
ChoixRecherche Autre() {
    ChoixRecherche choix;
    choix.Type = TypeRecherche::Autre;
    choix.ProtegerSysteme = false;
    choix.Dossiers = {"/data/*"};
    return choix;
}

// Each case changes the base choice and the criteria expected from AutreAttendu; an empty lambda
// leaves them unchanged.
struct CasCriteres {
    const char* nom;
    std::function<void(ChoixRecherche&)> choisir;
    std::function<void(CriteresRecherche&)> attendu;
};

// What Autre() gives: size and extension.
CriteresRecherche AutreAttendu() {
    CriteresRecherche criteres;
    criteres.MemeTaille = true;
    criteres.MemeExtension = true;
    criteres.FiltreInclusion = true;
    criteres.Racines = {"/data/*"};
    return criteres;
}

// Each case is built on the same base choice and the same expected criteria, so a case states only
// its differences.
const CasCriteres kCas[] = {
    {"autre par défaut", [](ChoixRecherche&) {}, [](CriteresRecherche&) {}},
    {"même contenu ignore les cases",
     [](ChoixRecherche& c) {
         // With the content type, checking Nom and Date has no effect, and the extension criterion
         // is dropped while size stays.
         c.Type = TypeRecherche::MemeContenu;
         c.Nom = c.Date = true;
     },
     [](CriteresRecherche& a) {
         a.MemeContenu = true;
         a.MemeExtension = false;
     }},
    {"même nom seul",
     [](ChoixRecherche& c) {
         // The name type drops size and extension and ignores a checked content box.
         c.Type = TypeRecherche::MemeNom;
         c.Contenu = true;
     },
     [](CriteresRecherche& a) {
         a.MemeNom = true;
         a.MemeTaille = a.MemeExtension = false;
     }},
    {"le contenu amène la taille",
     [](ChoixRecherche& c) {
         // Content needs size, so unchecking size while content is checked still keeps MemeTaille.
         c.Taille = false;
         c.Contenu = true;
     },
     [](CriteresRecherche& a) { a.MemeContenu = true; }},
    {"taille décochée seule", [](ChoixRecherche& c) { c.Taille = false; },
     [](CriteresRecherche& a) { a.MemeTaille = false; }},
    {"nom", [](ChoixRecherche& c) { c.Nom = true; },
     [](CriteresRecherche& a) { a.MemeNom = true; }},
    {"extension décochée", [](ChoixRecherche& c) { c.Extension = false; },
     [](CriteresRecherche& a) { a.MemeExtension = false; }},
    {"date", [](ChoixRecherche& c) { c.Date = true; },
     [](CriteresRecherche& a) { a.MemeDate = true; }},
    {"uniques", [](ChoixRecherche& c) { c.Genre = GenreRecherche::Uniques; },
     [](CriteresRecherche& a) { a.ModeDoublons = false; }},
    {"caches", [](ChoixRecherche& c) { c.InclureCaches = true; },
     [](CriteresRecherche& a) { a.InclureCaches = true; }},
    {"accélérer",
     [](ChoixRecherche& c) {
         c.Contenu = c.Accelerer = true;
         c.KoCompare = "9";
     },
     [](CriteresRecherche& a) {
         a.MemeContenu = a.LimiterComparaison = true;
         // KoCompare counts kilobytes of 1000 bytes, turned into 4096-byte blocks plus one: 9
         // gives 9000 / 4096 = 2, so 3 blocks.
         a.BlocsMax = 9 * 1000 / 4096 + 1;
     }},
    {"accélérer sans contenu ne limite rien", [](ChoixRecherche& c) { c.Accelerer = true; },
     [](CriteresRecherche&) {}},
    {"accélérer vide ne limite rien",
     [](ChoixRecherche& c) {
         c.Contenu = c.Accelerer = true;
         // An empty field leaves LimiterComparaison off, even with both boxes checked.
         c.KoCompare = "";
     },
     [](CriteresRecherche& a) { a.MemeContenu = true; }},
    {"accélérer négatif lu comme le champ",
     [](ChoixRecherche& c) {
         c.Contenu = c.Accelerer = true;
         // Only the digits of the field count, so "-5" reads as 5: 5000 / 4096 = 1, which gives 2
         // blocks.
         c.KoCompare = "-5";
     },
     [](CriteresRecherche& a) {
         a.MemeContenu = a.LimiterComparaison = true;
         a.BlocsMax = 5 * 1000 / 4096 + 1;
     }},
    {"accélérer en lettres ne limite rien",
     [](ChoixRecherche& c) {
         c.Contenu = c.Accelerer = true;
         c.KoCompare = "abc";
     },
     [](CriteresRecherche& a) { a.MemeContenu = true; }},
    {"accélérer trop long garde neuf chiffres",
     [](ChoixRecherche& c) {
         c.Contenu = c.Accelerer = true;
         // Only the first nine digits are kept, and the product is computed in 64 bits:
         // 999999999000 / 4096 = 244140624, which gives 244140625 blocks.
         c.KoCompare = "99999999999999999999999";
     },
     [](CriteresRecherche& a) {
         a.MemeContenu = a.LimiterComparaison = true;
         a.BlocsMax = int64_t{999999999} * 1000 / 4096 + 1;
     }},
    {"taille min", [](ChoixRecherche& c) { c.TailleMinActive = true; },
     [](CriteresRecherche& a) { a.TailleMin = 1000 * 1000; }},
    {"taille min décochée", [](ChoixRecherche& c) { c.TailleMin = "5"; },
     [](CriteresRecherche&) {}},
    {"taille min négative lue comme le champ",
     [](ChoixRecherche& c) {
         // Sizes are taken from the field's digits, in kilobytes of 1000 bytes, so "-7" gives
         // 7000. The default field gives 1000 kB, a field without digits sets no limit, and an
         // unchecked box ignores the field.
         c.TailleMinActive = true;
         c.TailleMin = "-7";
     },
     [](CriteresRecherche& a) { a.TailleMin = 7000; }},
    {"taille min en lettres sans limite",
     [](ChoixRecherche& c) {
         c.TailleMinActive = true;
         c.TailleMin = "abc";
     },
     [](CriteresRecherche&) {}},
    {"taille min trop longue",
     [](ChoixRecherche& c) {
         c.TailleMinActive = true;
         // Twenty digits keep their first nine: 123456789 kB.
         c.TailleMin = "12345678901234567890";
     },
     [](CriteresRecherche& a) { a.TailleMin = int64_t{123456789} * 1000; }},
    {"taille max", [](ChoixRecherche& c) { c.TailleMaxActive = true; },
     [](CriteresRecherche& a) { a.TailleMax = 10000 * 1000; }},
    {"taille max négative lue comme le champ",
     [](ChoixRecherche& c) {
         c.TailleMaxActive = true;
         c.TailleMax = "-1";
     },
     [](CriteresRecherche& a) { a.TailleMax = 1000; }},
    {"taille max en lettres sans limite",
     [](ChoixRecherche& c) {
         c.TailleMaxActive = true;
         c.TailleMax = "x";
     },
     [](CriteresRecherche&) {}},
    {"taille max trop longue",
     [](ChoixRecherche& c) {
         c.TailleMaxActive = true;
         // Thirteen nines are cut to nine, which gives 999999999 kB.
         c.TailleMax = "9999999999999";
     },
     [](CriteresRecherche& a) { a.TailleMax = int64_t{999999999} * 1000; }},
    {"inclusion",
     [](ChoixRecherche& c) {
         c.FiltrerExtensions = true;
         // Extensions are lowercased and split on spaces, and inclusion is the default. With the
         // filter checked and an empty list, the filter is dropped.
         c.ListeExtensions = ".JPG .Png";
     },
     [](CriteresRecherche& a) {
         a.Extensions = {".jpg", ".png"};
     }},
    {"exclusion",
     [](ChoixRecherche& c) {
         c.FiltrerExtensions = true;
         c.ExtensionsIncluses = false;
         c.ListeExtensions = ".tmp";
     },
     [](CriteresRecherche& a) {
         a.Extensions = {".tmp"};
         a.FiltreInclusion = false;
     }},
    {"filtre vide retiré", [](ChoixRecherche& c) { c.FiltrerExtensions = true; },
     [](CriteresRecherche&) {}},
    {"protection sans filtre",
     [](ChoixRecherche& c) {
         c.ProtegerSysteme = true;
         c.Dossiers = {"/data/*", "/usr/*", "/usr/"};
     },
     [](CriteresRecherche& a) {
         a.Extensions = {".dll", ".exe"};
         a.FiltreInclusion = false;
         a.DossiersExclus = {"/usr", "/etc"};
     }},
    {"protection avec exclusion garde la liste",
     [](ChoixRecherche& c) {
         c.ProtegerSysteme = true;
         c.FiltrerExtensions = true;
         c.ExtensionsIncluses = false;
         c.ListeExtensions = ".exe .tmp";
     },
     [](CriteresRecherche& a) {
         // With an exclusion list, only the protected extensions that are missing are appended:
         // .exe is already there, so only .dll is added.
         a.Extensions = {".exe", ".tmp", ".dll"};
         a.FiltreInclusion = false;
         a.DossiersExclus = {"/usr", "/etc"};
     }},
    {"protection avec inclusion ne fait rien",
     [](ChoixRecherche& c) {
         c.ProtegerSysteme = true;
         c.FiltrerExtensions = true;
         c.ListeExtensions = ".txt";
         // An inclusion filter turns protection off entirely: no extensions or folders are
         // excluded, and the root under /usr stays.
         c.Dossiers = {"/data/*", "/usr/*"};
     },
     [](CriteresRecherche& a) {
         a.Extensions = {".txt"};
         a.Racines = {"/data/*", "/usr/*"};
     }},
};

class ChoixRechercheTest : public testing::TestWithParam<CasCriteres> {};

// Each case compares the whole criteria at once, with /usr and /etc as the system folders.
TEST_P(ChoixRechercheTest, DonneLesCriteres) {
    ChoixRecherche choix = Autre();
    GetParam().choisir(choix);
    CriteresRecherche attendu = AutreAttendu();
    GetParam().attendu(attendu);
    EXPECT_EQ(DefinirCriteres(choix, {"/usr", "/etc"}).Criteres, attendu);
}

// A test name is the case name with every non-alphanumeric byte, accented letters included, turned
// into an underscore, followed by the index so that names stay distinct.
INSTANTIATE_TEST_SUITE_P(Cas, ChoixRechercheTest, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<CasCriteres>& info) {
                             std::string nom;
                             for (const char c : std::string(info.param.nom))
                                 nom += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return nom + "_" + std::to_string(info.index);
                         });

// Keeps at most nine digits and drops every other character: "12ab34567890" gives "123456789", and
// " 0 " gives "0".
TEST(ChoixRecherche, TexteChiffresGardeLesChiffresDuChamp) {
    EXPECT_EQ(TexteChiffres("-5"), "5");
    EXPECT_EQ(TexteChiffres("abc"), "");
    EXPECT_EQ(TexteChiffres("12ab34567890"), "123456789");
    EXPECT_EQ(TexteChiffres(" 0 "), "0");
}

// The report gives the criteria joined by Message(31) and then one line per option. The KoCompare
// line keeps the field as typed ("0042"), while the minimum shows only its digits ("5").
TEST(ChoixRecherche, LeRapportDitLesCriteresEtLesFiltres) {
    ChoixRecherche choix = Autre();
    choix.Contenu = choix.Accelerer = true;
    choix.KoCompare = "0042";
    choix.TailleMinActive = true;
    choix.TailleMin = "a5";
    choix.FiltrerExtensions = true;
    choix.ExtensionsIncluses = false;
    choix.ListeExtensions = ".tmp";
    choix.ProtegerSysteme = true;
    choix.InclureCaches = true;
    const PreparationRecherche preparation = DefinirCriteres(choix, {"/usr"});
    const LegendesCriteres& l = choix.Legendes;
    EXPECT_EQ(
        preparation.LignesRapport,
        (std::vector<std::string>{
            Message(30), Message(32), "   " + l.Contenu + Message(31) + l.Extension,
            "¤ " + l.Accelerer + " 0042 " + l.KoParFichier, "¤ " + l.TailleMin + " 5" + Message(51),
            Message(35) + ".tmp", "¤ " + l.Protection, "¤ " + l.Caches}));
    // BlocsMax uses the value of the digits: 42000 / 4096 = 10, plus one gives 11.
    EXPECT_EQ(preparation.Criteres.BlocsMax, 42 * 1000 / 4096 + 1);
}

// With size alone, the second report line is Message(36). In uniques mode, the third line joins
// the captions with Message(37) rather than Message(31).
TEST(ChoixRecherche, TailleSeuleEstNommeeEtLesUniquesSontJointsParOu) {
    ChoixRecherche choix = Autre();
    choix.Genre = GenreRecherche::Uniques;
    choix.Legendes = LegendesDuGenre(GenreRecherche::Uniques);
    choix.Date = true;
    const auto lignes = DefinirCriteres(choix, {}).LignesRapport;
    EXPECT_EQ(lignes.at(1), Message(36));
    EXPECT_EQ(lignes.at(2),
              "   " + Message(154) + Message(37) + Message(157) + Message(37) + Message(158));
}

// The flags report what was changed in the wizard: the empty filter was removed, exclusion was
// chosen by the protection, and roots were removed. Without protection, the last two flags are not
// set.
TEST(ChoixRecherche, ModificationsDuAssistant) {
    ChoixRecherche choix = Autre();
    choix.FiltrerExtensions = true;
    choix.ProtegerSysteme = true;
    choix.Dossiers = {"/data/*", "/usr/*"};
    const PreparationRecherche vide = DefinirCriteres(choix, {"/usr"});
    EXPECT_TRUE(vide.FiltreExtensionsRetire);
    EXPECT_TRUE(vide.ExclusionChoisie);
    EXPECT_TRUE(vide.DossiersRetires);
    EXPECT_EQ(vide.Criteres.Racines, std::vector<std::string>{"/data/*"});
    choix.ProtegerSysteme = false;
    const PreparationRecherche libre = DefinirCriteres(choix, {"/usr"});
    EXPECT_FALSE(libre.ExclusionChoisie);
    EXPECT_FALSE(libre.DossiersRetires);
}

} // namespace
