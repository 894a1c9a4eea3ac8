/*
 * Checks FormaterDateHeure against one fixed moment, 5 March 2024 at 15:08:09, in each notation.
 * Then checks TexteDateHeure and Horodatage under the default formats or a given
 * ParametresRegionaux.
 */
#include "common/DateHeure.h"

#include "common/ParametresRegionaux.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// Month and year are shifted to struct tm's counting: months from 0, years from 1900.
std::tm Moment(int annee, int mois, int jour, int heure, int minute, int seconde) {
    std::tm moment{};
    moment.tm_year = annee - 1900;
    moment.tm_mon = mois - 1;
    moment.tm_mday = jour;
    moment.tm_hour = heure;
    moment.tm_min = minute;
    moment.tm_sec = seconde;
    timegm(&moment); // sets the day of the week
    return moment;
}

struct CasFormat {
    const char* format;
    const char* attendu;
};

// Names a failing case by its format string instead of its raw bytes.
void PrintTo(const CasFormat& cas, std::ostream* sortie) {
    *sortie << '"' << cas.format << '"';
}

class FormaterDateHeureCas : public ::testing::TestWithParam<CasFormat> {};

TEST_P(FormaterDateHeureCas, SuitLeFormat) {
    EXPECT_EQ(FormaterDateHeure(Moment(2024, 3, 5, 15, 8, 9), GetParam().format),
              GetParam().attendu);
}

// The cases show that h with AP gives the 12-hour clock, that hh without AP stays on 24 hours, and
// that quoted text is kept literally, with '' giving one quote.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormaterDateHeureCas,
    ::testing::Values(CasFormat{"HH:mm:ss", "15:08:09"}, CasFormat{"H:m:s", "15:8:9"},
                      CasFormat{"h:mm:ss AP", "3:08:09 PM"}, CasFormat{"hh:mm ap", "03:08 pm"},
                      CasFormat{"hh:mm", "15:08"}, CasFormat{"dd/MM/yyyy", "05/03/2024"},
                      CasFormat{"d/M/yy", "5/3/24"}, CasFormat{"yyyy-MM-dd", "2024-03-05"},
                      CasFormat{"HH'h'mm", "15h08"}, CasFormat{"'le' d, HH''mm", "le 5, 15'08"},
                      // Names follow the process's locale: the tests run in the C locale.
                      CasFormat{"d MMM yyyy", "5 Mar 2024"},
                      CasFormat{"dddd d MMMM", "Tuesday 5 March"},
                      CasFormat{"ddd dd/MM", "Tue 05/03"}));

TEST(TexteDateHeure, DateCourteEspaceHeureLongueSaufAMinuit) {
    // Empty braces give the French defaults, dd/MM/yyyy and HH:mm:ss.
    ParametresRegionaux::Definir({});
    EXPECT_EQ(TexteDateHeure(Moment(2024, 3, 5, 15, 8, 9)), "05/03/2024 15:08:09");
    // Exactly midnight drops the time; one second later the time is shown again.
    EXPECT_EQ(TexteDateHeure(Moment(2024, 3, 5, 0, 0, 0)), "05/03/2024");
    EXPECT_EQ(TexteDateHeure(Moment(2024, 3, 5, 0, 0, 1)), "05/03/2024 00:00:01");
}

TEST(Horodatage, HeureLongueCourante) {
    ParametresRegionaux::Definir({});
    EXPECT_TRUE(std::regex_match(Horodatage(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")));
    // A custom format shows that Horodatage follows formatHeureLongue; the defaults are restored
    // afterwards for the tests that follow.
    ParametresRegionaux::Definir({.formatHeureLongue = "'T'ss"});
    EXPECT_TRUE(std::regex_match(Horodatage(), std::regex("T[0-6][0-9]")));
    ParametresRegionaux::Definir({});
}

} // namespace
