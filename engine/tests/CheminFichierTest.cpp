// A path cut into folder and name, as the result store keeps it.
#include "engine/CheminFichier.h"

#include <gtest/gtest.h>

namespace {

// One case: the input path, the folder with its trailing slash, the name after the last slash, and
// the expected Emplacement.
struct CasChemin {
    const char* Chemin;
    const char* Dossier;
    const char* Nom;
    const char* Emplacement;
};

std::ostream& operator<<(std::ostream& sortie, const CasChemin& cas) {
    return sortie << '"' << cas.Chemin << '"';
}

class CheminFichierTest : public ::testing::TestWithParam<CasChemin> {};

// Complet must rebuild the exact input, so the split loses no character.
TEST_P(CheminFichierTest, CoupeApresLaDerniereBarreEtSeRecompose) {
    const CasChemin& cas = GetParam();
    const CheminFichier chemin = CheminFichier::De(cas.Chemin);
    EXPECT_EQ(chemin.Dossier, cas.Dossier);
    EXPECT_EQ(chemin.Nom, cas.Nom);
    EXPECT_EQ(chemin.Emplacement(), cas.Emplacement);
    EXPECT_EQ(chemin.Complet(), cas.Chemin);
}

// Only the last slash cuts: "/d//f" keeps "/d//" as its folder, and Emplacement drops a single
// trailing slash to give "/d/". "/f" keeps "/" as the folder, and a path with no slash has an
// empty folder. Quotes, a newline and a byte that is not valid UTF-8 pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cas, CheminFichierTest,
    ::testing::Values(CasChemin{"/d/sous/f.txt", "/d/sous/", "f.txt", "/d/sous"},
                      CasChemin{"/f", "/", "f", "/"}, CasChemin{"f", "", "f", ""},
                      CasChemin{"", "", "", ""}, CasChemin{"/d//f", "/d//", "f", "/d/"},
                      CasChemin{"/d/", "/d/", "", "/d"},
                      CasChemin{"/d/a b,\"c\"\n\xff", "/d/", "a b,\"c\"\n\xff", "/d"}));

} // namespace
