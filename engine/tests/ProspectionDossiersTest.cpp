#include "engine/ProspectionDossiers.h"

#include "tests/support/DossierTemporaire.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Arborescence(const std::string& racine) {
    std::set<std::string> chemins;
    for (const auto& entree : fs::recursive_directory_iterator(racine)) {
        chemins.insert(entree.path().string());
    }
    return chemins;
}

// Reading ahead only reads: folders that are missing, unreadable, not
// folders, too deep for one call or announced thousands of times leave the
// tree as it was, and the readers stop with the walk even with work queued.
TEST(ProspectionDossiers, LitSansRienChangerEtSArreteAvecLaMarche) {
    DossierTemporaire dossier;
    dossier.Ecrire("a/f1", "un");
    dossier.Ecrire("a/sous/f2", "deux");
    dossier.Ecrire("fichier", "trois");
    const std::string ferme = dossier.Dossier("ferme");
    dossier.Ecrire("ferme/f3", "quatre");
    ::chmod(ferme.c_str(), 0);
    const std::string profond = dossier.EcrireAuFond("p", std::string(199, 'd'), 40, "cinq");
    const std::string dossierProfond = profond.substr(0, profond.size() - 1);
    const std::set<std::string> avant = Arborescence(dossier.Chemin("a"));

    {
        ProspectionDossiers prospection(4);
        for (const std::string& chemin :
             {dossier / "a/", dossier / "a/sous/", dossier / "absent/", dossier / "fichier/", ferme,
              dossierProfond, std::string()}) {
            prospection.Annoncer(1, chemin);
        }
        prospection.Abandonner(2);
        for (int i = 0; i < 20'000; ++i) {
            prospection.Annoncer(static_cast<std::size_t>(i % 3), dossier / "a/");
        }
    }

    EXPECT_EQ(Arborescence(dossier.Chemin("a")), avant);
    EXPECT_TRUE(fs::is_regular_file(dossier / "fichier"));
    ::chmod(ferme.c_str(), 0700);
    EXPECT_TRUE(fs::is_regular_file(ferme + "f3"));
}

} // namespace
