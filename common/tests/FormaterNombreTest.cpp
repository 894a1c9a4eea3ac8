/*
 * Tests number, pattern and size formatting. FormaterNombre and FormaterMotif fill a pattern of
 * "#", "0", spaces and one decimal point from the right. FormaterTaille writes a byte count in
 * powers of a thousand with a unit text. The tests that depend on the decimal separator first
 * reset the regional settings with ParametresRegionaux::Definir({}).
 */
#include "common/FormaterNombre.h"

#include "common/FormaterTaille.h"
#include "common/ParametresRegionaux.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

class AvecParametresFrancais : public ::testing::Test {
  protected:
    // Restores the default settings before each test of this fixture, so a separator set by one
    // test never reaches the next.
    void SetUp() override { ParametresRegionaux::Definir({}); }
};

struct CasNombre {
    std::int64_t valeur;
    const char* motif;
    const char* attendu;
};

// Gives gtest a readable label for a failing case: the value and the pattern, without the expected
// text.
void PrintTo(const CasNombre& cas, std::ostream* sortie) {
    *sortie << cas.valeur << " \"" << cas.motif << '"';
}

class FormaterNombreCas : public ::testing::TestWithParam<CasNombre> {};

TEST_P(FormaterNombreCas, EcritLeMotif) {
    // Parameterised cases do not use the fixture, so each resets the settings itself.
    ParametresRegionaux::Definir({});
    const auto& cas = GetParam();
    EXPECT_EQ(FormaterNombre(cas.valeur, cas.motif), cas.attendu);
}

// Trace for 12 in "### ### ##0": the "##0" group gives "12", and the two all-"#" groups give
// nothing but keep their spaces, which yields "  12". In the same way, 1234 gives " 1 234".
INSTANTIATE_TEST_SUITE_P(
    Compteurs, FormaterNombreCas,
    ::testing::Values(
        CasNombre{12, "### ### ##0", "  12"}, CasNombre{1234, "### ### ##0", " 1 234"},
        CasNombre{1234567, "### ### ##0", "1 234 567"}, CasNombre{0, "### ### ##0", "  0"},
        // Digits beyond the leftmost position are all written there.
        CasNombre{1234567890, "### ### ##0", "1234 567 890"},
        // Number of groups: "#" writes nothing for a zero, spaces stay.
        CasNombre{0, "### ### ###", "  "}, CasNombre{7, "### ### ###", "  7"},
        CasNombre{999, "##0", "999"}, CasNombre{5, "000", "005"},
        CasNombre{std::numeric_limits<std::int64_t>::min(), "##0", "-9223372036854775808"}));

struct CasReel {
    double valeur;
    const char* motif;
    const char* separateur;
    const char* attendu;
};

void PrintTo(const CasReel& cas, std::ostream* sortie) {
    *sortie << cas.valeur << " \"" << cas.motif << '"';
}

class FormaterMotifCas : public ::testing::TestWithParam<CasReel> {};

// No reset is done here: each case passes its separator explicitly.
TEST_P(FormaterMotifCas, EcritLeMotif) {
    const auto& cas = GetParam();
    EXPECT_EQ(FormaterMotif(cas.valeur, cas.motif, cas.separateur), cas.attendu);
}

// In the cases 999.995 and 123456789.125, rounding or size adds digits beyond the pattern, and
// those digits pile up in its leftmost position ("1000,00", "123456 789,13").
INSTANTIATE_TEST_SUITE_P(
    Decimaux, FormaterMotifCas,
    ::testing::Values(CasReel{5.5, "### ##0.00", ",", " 5,50"},
                      CasReel{1234.5, "### ##0.00", ",", "1 234,50"},
                      CasReel{0.5, "##0.00", ",", "0,50"},
                      // Rounded in decimal, half away from zero.
                      CasReel{1.005, "##0.00", ",", "1,01"}, CasReel{0.999, "##0.00", ",", "1,00"},
                      CasReel{999.995, "##0.00", ",", "1000,00"}, CasReel{2.5, "##0", ",", "3"},
                      CasReel{0.004, "##0.00", ",", "0,00"}, CasReel{5.5, "##0.00", ".", "5.50"},
                      // Optional fraction positions drop trailing zeros.
                      CasReel{1.5, "0.##", ",", "1,5"}, CasReel{1.0, "0.##", ",", "1"},
                      CasReel{123456789.125, "### ##0.00", ",", "123456 789,13"}));

struct CasTaille {
    std::uint64_t octets;
    const char* attendu;
};

void PrintTo(const CasTaille& cas, std::ostream* sortie) {
    *sortie << cas.octets;
}

class FormaterTailleCas : public ::testing::TestWithParam<CasTaille> {};

// The expected texts keep the unit below 1000 even when rounding reaches 1000 ("1000,00 Ko"). They
// write Ko and Mo without a group space and Go with one, hence " 1,00 Go".
TEST_P(FormaterTailleCas, EcritLaTailleEnPuissancesDeMille) {
    ParametresRegionaux::Definir({});
    EXPECT_EQ(FormaterTaille(GetParam().octets), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Unites, FormaterTailleCas,
    ::testing::Values(CasTaille{0, "0 Octets"}, CasTaille{1, "1 Octets"},
                      CasTaille{999, "999 Octets"}, CasTaille{1000, "1,00 Ko"},
                      CasTaille{1500, "1,50 Ko"}, CasTaille{1005, "1,01 Ko"},
                      CasTaille{999999, "1000,00 Ko"}, CasTaille{1000000, "1,00 Mo"},
                      CasTaille{1234567, "1,23 Mo"}, CasTaille{1000000000, " 1,00 Go"},
                      CasTaille{1234500000000, "1 234,50 Go"},
                      // The comparisons read the count as signed.
                      CasTaille{std::uint64_t{1} << 63, "-9223372036854775808 Octets"}));

TEST_F(AvecParametresFrancais, LeSeparateurDecimalVientDesParametresRegionaux) {
    // Only the separator is set, and the fixture resets it for the next test. The two-argument
    // FormaterMotif must take the separator from these settings, as FormaterTaille does.
    ParametresRegionaux::Definir({.separateurDecimal = "."});
    EXPECT_EQ(FormaterTaille(1500), "1.50 Ko");
    EXPECT_EQ(FormaterMotif(5.5, "### ##0.00"), " 5.50");
}

} // namespace
