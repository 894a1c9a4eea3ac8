/*
 * Tests ReplierCasse on UTF-8 text. ASCII, accented Latin, Cyrillic and Greek capitals become
 * lower case, and "ß" stays as it is. Bytes that do not form valid text are copied unchanged,
 * while the letters around them are still folded.
 */
#include "common/ReplierCasse.h"

#include <gtest/gtest.h>

namespace {

struct CasRepli {
    const char* texte;
    const char* replie;
};

void PrintTo(const CasRepli& cas, std::ostream* sortie) {
    *sortie << '"' << cas.texte << '"';
}

class ReplierCasseCas : public ::testing::TestWithParam<CasRepli> {};

TEST_P(ReplierCasseCas, MinusculesUnicodeOctetsInvalidesGardes) {
    EXPECT_EQ(ReplierCasse(GetParam().texte), GetParam().replie);
}

// Each case gives the input and its folded form; only the input is printed when a case fails.
INSTANTIATE_TEST_SUITE_P(Textes, ReplierCasseCas,
                         ::testing::Values(CasRepli{"TailleMin", "taillemin"},
                                           CasRepli{"PROTÉGER Ÿ Œ", "protéger ÿ œ"},
                                           CasRepli{"ПРИВЕТ Σ", "привет σ"},
                                           CasRepli{"Straße", "straße"},
                                           CasRepli{"A\xFF"
                                                    "B\xC3",
                                                    "a\xFF"
                                                    "b\xC3"},
                                           CasRepli{"\xC0\x80Z", "\xC0\x80z"}));

} // namespace
