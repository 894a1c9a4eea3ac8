/*
 * Runs DecouperTexte on a table of texts and separators and compares the fields it returns.
 */
#include "common/DecouperTexte.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct CasDecoupage {
    const char* texte;
    const char* separateur;
    std::vector<std::string> champs;
};

// Shows both the text and the separator in a failing case's name.
void PrintTo(const CasDecoupage& cas, std::ostream* sortie) {
    *sortie << '"' << cas.texte << "\" / \"" << cas.separateur << '"';
}

class DecouperTexteCas : public ::testing::TestWithParam<CasDecoupage> {};

TEST_P(DecouperTexteCas, DonneLesChamps) {
    const auto& cas = GetParam();
    EXPECT_EQ(DecouperTexte(cas.texte, cas.separateur), cas.champs);
}

using V = std::vector<std::string>;

// An empty field inside is kept, but a separator closing the text adds none, so "a,b," gives two
// fields and "a-|-" gives one. An empty or blank text gives no field, while a lone separator gives
// one empty field. An empty separator returns the text whole. Separators of several characters
// work the same way, and bytes outside valid UTF-8 pass through.
INSTANTIATE_TEST_SUITE_P(
    Separateurs, DecouperTexteCas,
    ::testing::Values(CasDecoupage{"a,,b", ",", V{"a", "", "b"}},
                      CasDecoupage{"a,b,", ",", V{"a", "b"}}, CasDecoupage{"", ",", V{}},
                      CasDecoupage{" \t\r\n ", ",", V{}}, CasDecoupage{",", ",", V{""}},
                      // Trailing blanks of a field stay; the start of each rest is cut.
                      CasDecoupage{"  a , b  ", ",", V{"a ", "b"}},
                      CasDecoupage{".jpg  .png ", " ", V{".jpg", ".png"}},
                      CasDecoupage{"Copie;Double;", ";", V{"Copie", "Double"}},
                      CasDecoupage{"a b", "", V{"a b"}},
                      CasDecoupage{
                          "<<<<>MAJ<>>>>-|-obligatoire-|-126-|- texte -|-x.dll-!-http://h/x", "-|-",
                          V{"<<<<>MAJ<>>>>", "obligatoire", "126", "texte ", "x.dll-!-http://h/x"}},
                      CasDecoupage{"-|-a", "-|-", V{"", "a"}}, CasDecoupage{"a-|-", "-|-", V{"a"}},
                      CasDecoupage{"x.dll-!-http://h/x-!-y.eng-!-http://h/y", "-!-",
                                   V{"x.dll", "http://h/x", "y.eng", "http://h/y"}},
                      // Only the ends of the whole text are trimmed, not what lies inside.
                      CasDecoupage{"a\r\nb,c", ",", V{"a\r\nb", "c"}},
                      CasDecoupage{"Fran\xC3\xA7"
                                   "ais,\xFF",
                                   ",",
                                   V{"Fran\xC3\xA7"
                                     "ais",
                                     "\xFF"}}));

} // namespace
