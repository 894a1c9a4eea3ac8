#include "platform/DateDos.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/VariableTemporaire.h"

#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <utime.h>

namespace {

// The time zone decides the local time; each case fixes its own.
class FuseauFixe {
  public:
    explicit FuseauFixe(const char* fuseau) : m_tz("TZ", fuseau) { ::tzset(); }
    ~FuseauFixe() { ::tzset(); }

  private:
    VariableTemporaire m_tz;
};

struct CasDate {
    const char* fuseau;
    std::time_t instant;
    std::uint32_t attendu;
};

void PrintTo(const CasDate& cas, std::ostream* sortie) {
    *sortie << cas.fuseau << " " << cas.instant;
}

class DateDosCas : public ::testing::TestWithParam<CasDate> {};

TEST_P(DateDosCas, HeureLocaleEmpaquetee) {
    const FuseauFixe fuseau(GetParam().fuseau);
    EXPECT_EQ(static_cast<std::uint32_t>(DateDosDepuisInstant(GetParam().instant)),
              GetParam().attendu);
}

// 2024-03-05 15:08:09 UTC is 1709651289.
INSTANTIATE_TEST_SUITE_P(
    Instants, DateDosCas,
    ::testing::Values(
        // 2024-03-05: (44 << 9 | 3 << 5 | 5); 15:08:09 -> seconds counted by two.
        CasDate{"UTC0", 1709651289, 0x58657904u}, CasDate{"UTC0", 1709651288, 0x58657904u},
        // The same instant one hour east of Greenwich.
        CasDate{"CET-1", 1709651289, 0x58658104u},
        // 1980-01-01 00:00:00 is the first date; earlier ones clamp to it.
        CasDate{"UTC0", 315532800, 0x00210000u}, CasDate{"UTC0", 315532799, 0x00210000u},
        CasDate{"UTC0", 0, 0x00210000u}, CasDate{"UTC0", -86400 * 365, 0x00210000u},
        // Local 1980-01-01 00:30 lies before 1980 in UTC but not here.
        CasDate{"CET-1", 315531000, 0x002103C0u},
        // 2107-12-31 23:59:58 is the last; later ones clamp to it.
        CasDate{"UTC0", 4354819198, 0xFF9FBF7Du}, CasDate{"UTC0", 4354819200, 0xFF9FBF7Du}));

TEST(DateDosDuFichier, DateDeModificationDuFichier) {
    const FuseauFixe fuseau("UTC0");
    DossierTemporaire dossier;
    const auto chemin = dossier.Chemin("f.txt");
    std::ofstream(chemin) << "x";
    const utimbuf dates{1709651289, 1709651289};
    ASSERT_EQ(::utime(chemin.c_str(), &dates), 0);
    EXPECT_EQ(DateDosDuFichier(chemin), static_cast<std::int32_t>(0x58657904u));
    EXPECT_FALSE(DateDosDuFichier(dossier.Chemin("absent")));
}

} // namespace
