#include "common/FichierTableMessages.h"
#include "common/MessagesFrancais.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Texts that are the same in both languages: 22 and 23 were written in
// English from the start, the others are the same words in English.
const std::set<int> kMessagesCommuns = {22, 23, 105};
const std::set<std::string> kTextesFenetreCommuns = {"SpeedButton1", "Options2", "Actions1",
                                                     "OpenDialog1.Filtre", "TForm7.GroupBox1"};

class TableAnglaiseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto anglais = LireTextesFichier(PAIRFIND_TABLE_ANGLAISE);
        ASSERT_TRUE(anglais.has_value()) << PAIRFIND_TABLE_ANGLAISE;
        m_anglais = std::move(*anglais);
    }

    const TableMessages m_francais = TableFrancaise();
    TableMessages m_anglais;
};

// A blank or a line break at either end is where the program joins the
// text to a number, a size or a name: losing one (an editor trimming
// lines) glues words together.
void ComparerBords(const std::string& cle, const std::string& francais,
                   const std::string& anglais) {
    ASSERT_FALSE(anglais.empty()) << cle;
    EXPECT_EQ(francais.front() == ' ', anglais.front() == ' ') << cle << "=" << anglais;
    EXPECT_EQ(francais.back() == ' ', anglais.back() == ' ') << cle << "=" << anglais;
    EXPECT_EQ(francais.back() == '\n', anglais.back() == '\n') << cle << "=" << anglais;
}

TEST_F(TableAnglaiseTest, ChaqueMessageFrancaisATraduction) {
    for (const auto& [numero, francais] : m_francais.Messages()) {
        const auto& anglais = m_anglais.Message(numero);
        SCOPED_TRACE("message " + std::to_string(numero));
        ComparerBords(std::to_string(numero), francais, anglais);
        if (!kMessagesCommuns.contains(numero)) {
            EXPECT_NE(anglais, francais) << "copied over from French: " << numero;
        }
    }
}

TEST_F(TableAnglaiseTest, ChaqueTexteDeFenetreFrancaisATraduction) {
    for (const auto& [nom, francais] : m_francais.TextesFenetre()) {
        const auto& anglais = m_anglais.TexteFenetre(nom);
        SCOPED_TRACE(nom);
        ComparerBords(nom, francais, anglais);
        if (!kTextesFenetreCommuns.contains(nom)) {
            EXPECT_NE(anglais, francais) << "copied over from French: " << nom;
        }
    }
}

TEST_F(TableAnglaiseTest, RienQueLeFrancaisNeConnaisse) {
    for (const auto& [numero, texte] : m_anglais.Messages()) {
        EXPECT_FALSE(m_francais.Message(numero).empty()) << "unknown number " << numero;
    }
    for (const auto& [nom, texte] : m_anglais.TextesFenetre()) {
        EXPECT_FALSE(m_francais.TexteFenetre(nom).empty()) << "unknown name " << nom;
    }
}

TEST_F(TableAnglaiseTest, LesCommunsLeSontVraiment) {
    for (const int numero : kMessagesCommuns) {
        EXPECT_EQ(m_anglais.Message(numero), m_francais.Message(numero)) << numero;
    }
    for (const auto& nom : kTextesFenetreCommuns) {
        EXPECT_EQ(m_anglais.TexteFenetre(nom), m_francais.TexteFenetre(nom)) << nom;
    }
}

TEST_F(TableAnglaiseTest, LangueEtRecapitulatif) {
    EXPECT_EQ(m_anglais.TexteFenetre("Lang0"), "English");
    // Stored in Option.ini when chosen: anything but "&English" and "".
    EXPECT_EQ(m_anglais.TexteFenetre("Lang1"), "&Français");
    EXPECT_EQ(m_anglais.TexteFenetre("ListView2.Ligne0"), "Included in search");
    EXPECT_EQ(m_anglais.TexteFenetre("ListView2.Ligne1"), "Duplicate");
    EXPECT_EQ(m_anglais.TexteFenetre("ListView2.Ligne2"), "Unique");
    EXPECT_EQ(m_anglais.Message(4), "Find duplicate or unique files");
}

} // namespace
