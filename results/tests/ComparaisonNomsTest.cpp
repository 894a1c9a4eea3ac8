/*
 * Checks the order ComparerNoms gives to names. It also checks that keys built by CleNom and
 * compared by ComparerCles agree with ComparerNoms on every ordered pair of a set of names chosen
 * around the 16 packed bytes.
 */
#include "results/ComparaisonNoms.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

int Signe(int valeur) {
    // Reduces a comparison result to -1, 0 or 1, so that results of different magnitude compare
    // equal when their order agrees; e.g. Signe(-7) is -1.
    return (valeur > 0) - (valeur < 0);
}

TEST(ComparaisonNoms, LettresSansCasseAutresOctetsParCode) {
    EXPECT_EQ(ComparerNoms("abc", "ABC"), 0);
    EXPECT_LT(ComparerNoms("a", "b"), 0);
    EXPECT_LT(ComparerNoms("Z", "_"), 0); // a-z count as A-Z, below "_"
    // A proper prefix sorts first.
    EXPECT_LT(ComparerNoms("ab", "abc"), 0);
    EXPECT_LT(ComparerNoms("z", "\xc3\xa9"), 0); // bytes above 0x7F after ASCII
    EXPECT_EQ(ComparerNoms("\xc3\xa9", "\xc3\xa9"), 0);
}

// The packed keys used to sort many rows give the order of ComparerNoms,
// whatever the lengths around the 16 packed bytes.
TEST(ComparaisonNoms, ClesDansLOrdreDeComparerNoms) {
    // Lengths of 15, 16 and 17 bytes test the packed width. Names differ at byte 17 by case, by
    // letter and by 0xFF. Eight-byte names and an empty name test shorter keys.
    const std::vector<std::string> noms{"",
                                        "a",
                                        "A",
                                        "_",
                                        "abcdefghijklmno",
                                        "abcdefghijklmnop",
                                        "ABCDEFGHIJKLMNOP",
                                        "abcdefghijklmnopq",
                                        "abcdefghijklmnopQ",
                                        "abcdefghijklmnopr",
                                        "abcdefghijklmnop\xff",
                                        "abcdefgh",
                                        "abcdefgi",
                                        "abcdefgh\x01",
                                        "\xff\xfe",
                                        "fichier1.jpg",
                                        "fichier10.jpg",
                                        "/data/dossier/sous-dossier/a",
                                        "/data/dossier/sous-dossier/B"};
    // All 19 by 19 pairs, each name with itself included, so equal names must give equal keys.
    for (const std::string& a : noms)
        for (const std::string& b : noms)
            EXPECT_EQ(Signe(ComparerCles(CleNom(a), CleNom(b))), Signe(ComparerNoms(a, b)))
                << '"' << a << "\" \"" << b << '"';
}

} // namespace
