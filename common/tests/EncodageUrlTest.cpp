/*
 * Checks which bytes EncoderUrl percent-encodes, in upper-case hex, and that the punctuation of a
 * whole address is kept; EncoderValeurUrl also encodes & and =.
 */
#include "common/EncodageUrl.h"

#include <gtest/gtest.h>

namespace {

struct CasEncodage {
    const char* texte;
    const char* url;
};

void PrintTo(const CasEncodage& cas, std::ostream* sortie) {
    *sortie << '"' << cas.url << '"';
}

class EncoderUrlCas : public ::testing::TestWithParam<CasEncodage> {};

TEST_P(EncoderUrlCas, EncodeCeQueLaRegleDemande) {
    EXPECT_EQ(EncoderUrl(GetParam().texte), GetParam().url);
}

// Bytes are encoded one by one whether or not they form valid UTF-8: a lone 0xFF gives %FF. The +
// sign is encoded too.
INSTANTIATE_TEST_SUITE_P(
    Regle, EncoderUrlCas,
    ::testing::Values(
        CasEncodage{"Fran\xC3\xA7"
                    "ais",
                    "Fran%C3%A7ais"},
        CasEncodage{"a b", "a%20b"},
        CasEncodage{"*<>#%{}|\\^[]+\"`", "%2A%3C%3E%23%25%7B%7D%7C%5C%5E%5B%5D%2B%22%60"},
        CasEncodage{"?&=/:;@!$'()~-_.,", "?&=/:;@!$'()~-_.,"},
        CasEncodage{"ligne1\r\nligne2", "ligne1%0D%0Aligne2"},
        // Only characters above U+007F are encoded, DEL itself is not.
        CasEncodage{"\x7F", "\x7F"}, CasEncodage{"\xFF", "%FF"},
        CasEncodage{
            "http://serveur/MAJ/MAJ.php?version=125&ComputerName=PC 1&lang=Fran\xC3\xA7"
            "ais",
            "http://serveur/MAJ/MAJ.php?version=125&ComputerName=PC%201&lang=Fran%C3%A7ais"}));

// A value holding & or = would otherwise start another parameter of the query.
TEST(EncoderValeurUrl, EncodeAussiEtEtEgal) {
    EXPECT_EQ(EncoderValeurUrl("a&b=c d"), "a%26b%3Dc%20d");
    EXPECT_EQ(EncoderValeurUrl("x@y.fr?/"), "x@y.fr?/");
}

} // namespace
