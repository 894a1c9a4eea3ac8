#include "checking/EntreeDossierCochage.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the entry, the folder set against it, and the expected answer.
struct CasEntree {
    const char* entree;
    const char* emplacement;
    bool correspond;
};

// Lets gtest name a failing case by its entry and folder.
void PrintTo(const CasEntree& cas, std::ostream* sortie) {
    *sortie << cas.entree << " ~ " << cas.emplacement;
}

class EntreeCorrespondCas : public ::testing::TestWithParam<CasEntree> {};

TEST_P(EntreeCorrespondCas, PrendLeBonDossier) {
    const CasEntree& cas = GetParam();
    EXPECT_EQ(EntreeCorrespond(cas.entree, cas.emplacement), cas.correspond);
}

INSTANTIATE_TEST_SUITE_P(
    AvecSousDossiers, EntreeCorrespondCas,
    ::testing::Values(CasEntree{"/data/*", "/data", true}, CasEntree{"/data/*", "/data/sub", true},
                      CasEntree{"/data/*", "/data/sub/deep", true},
                      CasEntree{"/data/*", "/database", false},
                      CasEntree{"/data/*", "/data2", false}, CasEntree{"/data/*", "/", false},
                      CasEntree{"/data/*", "/Data", false},
                      // Only at the start: /home/x/data is another folder.
                      CasEntree{"/data/*", "/home/x/data", false}, CasEntree{"/*", "/", true},
                      CasEntree{"/*", "/usr/lib", true}, CasEntree{"*", "/data", false}));

// An entry ending in "/" or in a file name covers only that folder. An empty or relative entry
// matches nothing, and quotes, commas and other bytes are compared as they stand.
INSTANTIATE_TEST_SUITE_P(
    DossierSeul, EntreeCorrespondCas,
    ::testing::Values(CasEntree{"/data/", "/data", true}, CasEntree{"/data/", "/data/sub", false},
                      CasEntree{"/data/", "/database", false},
                      // Compared byte for byte: two folders on Linux.
                      CasEntree{"/data/", "/Data", false}, CasEntree{"/data/a.txt", "/data", true},
                      CasEntree{"/", "/", true}, CasEntree{"/", "/data", false},
                      CasEntree{"data", "", false}, CasEntree{"", "", false},
                      CasEntree{"/d\xFF \"x\",y/", "/d\xFF \"x\",y", true}));

// A file name or a single trailing '/' is cut and the root keeps its '/'. A doubled trailing
// separator comes back unchanged, and a name without '/' gives "".
TEST(DossierDeEntree, GardeLeSeparateurDeLaRacine) {
    EXPECT_EQ(DossierDeEntree("/data/"), "/data");
    EXPECT_EQ(DossierDeEntree("/data/a.txt"), "/data");
    EXPECT_EQ(DossierDeEntree("/"), "/");
    EXPECT_EQ(DossierDeEntree("/data//"), "/data//");
    EXPECT_EQ(DossierDeEntree("data"), "");
}

} // namespace
