/*
 * Tests program start-up as PreparerDemarrage performs it: the choice between French and an
 * English message table, the swap to a newer table, the removal of a leftover delMe, and the
 * removal of desktop entries on uninstall. The fixture makes a program folder in a temporary
 * directory with a three-byte file named Pairfind as the executable. It clears LC_ALL and
 * LC_MESSAGES and sets LANG to fr_FR.UTF-8, so only what each test sets decides the locale.
 * Messages start-up would show are collected in m_messages.
 */
#include "app/EntreeProgramme.h"

#include "app/LangueInterface.h"
#include "common/Messages.h"
#include "common/MessagesFrancais.h"
#include "platform/EntreeBureau.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableTemporaire.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A program folder holding a stand-in executable, and the user's locale
// fixed to French as used in France.
class EntreeProgrammeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_executable = m_dossier.Chemin("Pairfind");
        EcrireFichier(m_executable, "exe");
    }
    // Restores the French table, since loading English replaces the process-wide current table and
    // would carry into later tests.
    void TearDown() override { TableMessages::RemplacerCourante(TableFrancaise()); }

    void Ecrire(const std::string& nom, const std::string& contenu) const {
        EcrireFichier(m_dossier.Chemin(nom), contenu);
    }
    // Runs start-up with this folder's executable; each message it would show is appended to
    // m_messages.
    Demarrage Preparer(const std::vector<std::string>& arguments) {
        return PreparerDemarrage(arguments, m_executable,
                                 [this](const std::string& texte) { m_messages.push_back(texte); });
    }

    DossierTemporaire m_dossier;
    std::string m_executable;
    std::vector<std::string> m_messages;
    VariableTemporaire m_lcAll{"LC_ALL", nullptr};
    VariableTemporaire m_lcMessages{"LC_MESSAGES", nullptr};
    VariableTemporaire m_lang{"LANG", "fr_FR.UTF-8"};
};

// Only an exact, case-sensitive "UninstallPairfind" as the first argument asks for uninstall;
// later arguments do not matter.
TEST_F(EntreeProgrammeTest, DesinstallationSeulementEnArgumentUnExact) {
    EXPECT_TRUE(DesinstallationDemandee({"UninstallPairfind"}));
    EXPECT_TRUE(DesinstallationDemandee({"UninstallPairfind", "x"}));
    EXPECT_FALSE(DesinstallationDemandee({}));
    EXPECT_FALSE(DesinstallationDemandee({"uninstallpairfind"}));
    EXPECT_FALSE(DesinstallationDemandee({"x", "UninstallPairfind"}));
}

// XDG_DATA_HOME points into the temporary folder, so the French and English command entries are
// created and removed there.
TEST_F(EntreeProgrammeTest, DesinstallationRetireLesDeuxEntreesDeBureau) {
    const VariableTemporaire donnees("XDG_DATA_HOME", m_dossier.Chemin("donnees").c_str());
    ASSERT_TRUE(CreerEntreeBureau(TableFrancaise().Message(4), m_executable));
    ASSERT_TRUE(CreerEntreeBureau(kCommandeAnglaise, m_executable));
    RetirerCommandesMenuContextuel();
    EXPECT_FALSE(EntreeBureauExiste(TableFrancaise().Message(4)));
    EXPECT_FALSE(EntreeBureauExiste(kCommandeAnglaise));
}

// delMe is removed, and Pairfind.new.eng replaces Pairfind.eng, whose old content moves over the
// Pairfind.old.eng already there.
TEST_F(EntreeProgrammeTest, DelMeSupprimeEtNouvelleTableAnglaiseInstallee) {
    Ecrire("delMe", "ancien programme");
    Ecrire("Pairfind.eng", "4=ancienne\n");
    Ecrire("Pairfind.old.eng", "4=plus ancienne\n");
    Ecrire("Pairfind.new.eng", "4=nouvelle\n");
    const auto demarrage = Preparer({"hidden"});
    EXPECT_TRUE(demarrage.Cachee);
    EXPECT_FALSE(fs::exists(m_dossier.Chemin("delMe")));
    EXPECT_FALSE(fs::exists(m_dossier.Chemin("Pairfind.new.eng")));
    EXPECT_EQ(ContenuFichier(m_dossier.Chemin("Pairfind.eng")), "4=nouvelle\n");
    EXPECT_EQ(ContenuFichier(m_dossier.Chemin("Pairfind.old.eng")), "4=ancienne\n");
}

// With no current table the new one is simply renamed, and no .old.eng appears.
TEST_F(EntreeProgrammeTest, NouvelleTableSansAncienne) {
    Ecrire("Pairfind.new.eng", "4=nouvelle\n");
    (void)Preparer({"hidden"});
    EXPECT_EQ(ContenuFichier(m_dossier.Chemin("Pairfind.eng")), "4=nouvelle\n");
    EXPECT_FALSE(fs::exists(m_dossier.Chemin("Pairfind.old.eng")));
}

// One start-up case: the optional Option.ini content, LANG, whether an English table exists, the
// arguments, and the expected language and failure message.
struct CasLangue {
    const char* optionIni; // nullptr: no Option.ini
    const char* lang;
    bool tableAnglaise;
    std::vector<std::string> arguments;
    bool anglais;
    bool messageEchec;
};

// Lets gtest name each case by its Option.ini, LANG and table.
void PrintTo(const CasLangue& cas, std::ostream* sortie) {
    *sortie << (cas.optionIni ? cas.optionIni : "(pas de Option.ini)") << " LANG=" << cas.lang
            << (cas.tableAnglaise ? " avec table" : " sans table");
}

class ChoixLangue : public EntreeProgrammeTest, public ::testing::WithParamInterface<CasLangue> {};

TEST_P(ChoixLangue, SelonLangueEtLocale) {
    const auto& cas = GetParam();
    if (cas.optionIni != nullptr) {
        Ecrire("Option.ini", cas.optionIni);
    }
    if (cas.tableAnglaise) {
        // The table is named in capitals to show it is found in any case; message 8's escaped \n
        // must come back as a line break.
        Ecrire("PAIRFIND.ENG", "# English\n4=Find duplicate or unique files\nLang0=English\n"
                               "8=Line one\\nLine two\n");
    }
    const VariableTemporaire lang("LANG", cas.lang);
    const auto demarrage = Preparer(cas.arguments);
    EXPECT_EQ(demarrage.Anglais, cas.anglais);
    EXPECT_EQ(m_messages, cas.messageEchec ? std::vector<std::string>{"Unable to load the English "
                                                                      "language"}
                                           : std::vector<std::string>{});
    if (cas.anglais) {
        EXPECT_EQ(Message(4), "Find duplicate or unique files");
        EXPECT_EQ(Message(8), "Line one\nLine two");
        EXPECT_EQ(TexteFenetre("Lang0"), "English");
        // Texts the table does not hold stay French.
        EXPECT_EQ(Message(50), " Octets");
    } else {
        EXPECT_EQ(Message(4), "Rechercher des fichiers dupliqués ou uniques");
    }
}

using V = std::vector<std::string>;

// English chosen without a table gives French and the failure message; with the table it gives
// English. "&english" and "&Français" give French even under en_GB. Without Option.ini, fr_FR
// gives French. An empty choice under fr_CA fails without a table and gives English with one.
// "hidden" only keeps French when it comes first.
INSTANTIATE_TEST_SUITE_P(
    Langues, ChoixLangue,
    ::testing::Values(
        CasLangue{"[Interface]\r\nLangue=&English\r\n", "fr_FR.UTF-8", false, V{}, false, true},
        CasLangue{"[Interface]\r\nLangue=&English\r\n", "fr_FR.UTF-8", true, V{}, true, false},
        // The comparison is exact.
        CasLangue{"[Interface]\r\nLangue=&english\r\n", "en_GB.UTF-8", true, V{}, false, false},
        CasLangue{"[Interface]\r\nLangue=&Français\r\n", "en_GB.UTF-8", true, V{}, false, false},
        CasLangue{nullptr, "fr_FR.UTF-8", true, V{}, false, false},
        // An empty choice follows the locale: French of Canada gets English.
        CasLangue{"[Interface]\r\nLangue=\r\n", "fr_CA.UTF-8", false, V{}, false, true},
        CasLangue{nullptr, "fr_CA.UTF-8", true, V{"/data"}, true, false},
        // "hidden" first keeps French without reading the choice.
        CasLangue{"[Interface]\r\nLangue=&English\r\n", "en_GB.UTF-8", true, V{"hidden"}, false,
                  false},
        CasLangue{"[Interface]\r\nLangue=&English\r\n", "en_GB.UTF-8", true, V{"/d", "hidden"},
                  true, false}));

TEST_F(EntreeProgrammeTest, FichierAnglaisNommeDApresLExecutable) {
    EXPECT_FALSE(TrouverFichierAnglais(m_executable));
    Ecrire("Pairfind.En", "4=x\n");
    EXPECT_EQ(TrouverFichierAnglais(m_executable), m_dossier.Chemin("Pairfind.En"));
    Ecrire("pairfind.ENG", "4=x\n");
    EXPECT_EQ(TrouverFichierAnglais(m_executable), m_dossier.Chemin("pairfind.ENG"));
    Ecrire("Pairfind.eng", "4=x\n");
    EXPECT_EQ(TrouverFichierAnglais(m_executable), m_dossier.Chemin("Pairfind.eng"));
}

// A table holding only a comment and a blank line has no text, so English is refused with the same
// message as when no table exists.
TEST_F(EntreeProgrammeTest, TableAnglaiseSansTexteRefusee) {
    Ecrire("Option.ini", "[Interface]\r\nLangue=&English\r\n");
    Ecrire("Pairfind.eng", "# nothing but a comment\n\n");
    EXPECT_FALSE(Preparer({}).Anglais);
    EXPECT_EQ(m_messages, std::vector<std::string>{"Unable to load the English language"});
}

} // namespace
