#include "checking/FiltreArbreCochage.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<std::string>;

struct CasArbre {
    const char* chemin;
    V dossiers;
    bool affiche;
};

void PrintTo(const CasArbre& cas, std::ostream* sortie) {
    *sortie << cas.chemin;
    for (const auto& dossier : cas.dossiers)
        *sortie << " | " << dossier;
}

class FiltreArbreCas : public ::testing::TestWithParam<CasArbre> {};

TEST_P(FiltreArbreCas, MontreLesDossiersCherches) {
    const CasArbre& cas = GetParam();
    EXPECT_EQ(DossierAfficheDansArbre(cas.chemin, cas.dossiers), cas.affiche);
}

INSTANTIATE_TEST_SUITE_P(Dossiers, FiltreArbreCas,
                         ::testing::Values(
                             // No search yet, or an import: everything.
                             CasArbre{"/usr", V{}, true}, CasArbre{"", V{"/data/*"}, true},
                             // Above and at the searched folder.
                             CasArbre{"/", V{"/home/u/data/*"}, true},
                             CasArbre{"/home", V{"/home/u/data/*"}, true},
                             CasArbre{"/home/u/data", V{"/home/u/data/*"}, true},
                             CasArbre{"/home/u/data/", V{"/home/u/data/*"}, true},
                             // Below it only when searched with its subfolders.
                             CasArbre{"/home/u/data/sub", V{"/home/u/data/*"}, true},
                             CasArbre{"/home/u/data/sub", V{"/home/u/data/"}, false},
                             CasArbre{"/home/u/data", V{"/home/u/data/"}, true},
                             // Beside it: never, not even with a shared beginning.
                             CasArbre{"/home/u/database", V{"/home/u/data/*"}, false},
                             CasArbre{"/home/u/dat", V{"/home/u/data/*"}, false},
                             CasArbre{"/usr", V{"/home/u/data/*"}, false},
                             CasArbre{"/home/u/Data", V{"/home/u/data/*"}, false},
                             // Several entries: any one will do.
                             CasArbre{"/srv/x", V{"/home/u/", "/srv/*"}, true},
                             CasArbre{"/srv/x", V{"/home/u/", "/srv/"}, false},
                             // The whole file system searched.
                             CasArbre{"/usr/lib", V{"/*"}, true}));

} // namespace
