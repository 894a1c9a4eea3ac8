/*
 * Tests the word rules: DecouperMots splits a ';' list into words, MotCorrespond looks for one
 * word in a name, and UnMotCorrespond asks whether any word of a list matches.
 */
#include "checking/MotsCochage.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<std::string>;

TEST(DecouperMots, CoupeAuPointVirguleCommeToutesLesListes) {
    EXPECT_EQ(DecouperMots("Copie;"), V{"Copie"});
    // A blank after ';' is dropped, so "Copie; Original" gives two clean words.
    EXPECT_EQ(DecouperMots("Copie; Original"), (V{"Copie", "Original"}));
    // The blank before ";" belongs to the word; the one after it does not.
    EXPECT_EQ(DecouperMots("Copie ;Original;"), (V{"Copie ", "Original"}));
    // Separators next to each other keep an empty word between them, and ";;" gives two.
    EXPECT_EQ(DecouperMots("a;;b"), (V{"a", "", "b"}));
    EXPECT_EQ(DecouperMots(";;"), (V{"", ""}));
    // A text of blanks only, like the empty text, gives no words at all.
    EXPECT_EQ(DecouperMots("  \t "), V{});
    EXPECT_EQ(DecouperMots(""), V{});
}

// One case: a file name, a word, and whether the name contains it.
struct CasMot {
    const char* nom;
    const char* mot;
    bool correspond;
};

class MotCorrespondCas : public ::testing::TestWithParam<CasMot> {};

TEST_P(MotCorrespondCas, SousChaineSensibleALaCasse) {
    const CasMot& cas = GetParam();
    EXPECT_EQ(MotCorrespond(cas.nom, cas.mot), cas.correspond) << cas.nom << " / " << cas.mot;
}

// The match is a case-sensitive search for the word anywhere in the name, trailing blank included:
// "Copie " is in "Copie de x" but not in "Copie.jpg". An empty word matches nothing.
INSTANTIATE_TEST_SUITE_P(Mots, MotCorrespondCas,
                         ::testing::Values(CasMot{"Copie de photo.jpg", "Copie", true},
                                           CasMot{"copie de photo.jpg", "Copie", false},
                                           CasMot{"COPIE.jpg", "Copie", false},
                                           CasMot{"photo - Copie.jpg", "Copie", true},
                                           CasMot{"Copie de x", "Copie ", true},
                                           CasMot{"Copie.jpg", "Copie ", false},
                                           CasMot{"photo.jpg", "", false}, CasMot{"", "", false},
                                           // Names are bytes, valid UTF-8 or not.
                                           CasMot{"r\xC3\xA9sum\xC3\xA9.txt", "\xC3\xA9", true},
                                           CasMot{"bad\xFFname", "\xFF", true}));

TEST(UnMotCorrespond, UnMotVideNeFaitRienCorrespondre) {
    // Empty words are passed over, one non-empty word that matches is enough, and an empty list
    // matches nothing.
    EXPECT_FALSE(UnMotCorrespond("photo.jpg", V{"", ""}));
    EXPECT_TRUE(UnMotCorrespond("photo.jpg", V{"", "to"}));
    EXPECT_FALSE(UnMotCorrespond("photo.jpg", V{}));
}

} // namespace
