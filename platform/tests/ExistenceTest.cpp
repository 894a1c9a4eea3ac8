/*
 * Checks that DossierExiste and FichierExiste tell folders from files, follow symbolic links and
 * reject dead or missing paths. It also checks that DossierProgramme matches the executable's own
 * path.
 */
#include "platform/Existence.h"

#include "platform/DossierProgramme.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(Existence, SuitLesLiensEtDistingueDossiersEtFichiers) {
    DossierTemporaire dossier;
    // The ".csv" suffix shows a folder is judged by its type, not its name.
    fs::create_directory(dossier.Chemin("sous dossier.csv"));
    std::ofstream(dossier.Chemin("fichier")) << "x";
    fs::create_directory_symlink(dossier.Chemin("sous dossier.csv"),
                                 dossier.Chemin("lien dossier"));
    fs::create_symlink(dossier.Chemin("fichier"), dossier.Chemin("lien fichier"));
    // A link to nothing is neither a folder nor a file.
    fs::create_symlink(dossier.Chemin("absent"), dossier.Chemin("lien mort"));
    ASSERT_EQ(::mkfifo(dossier.Chemin("tube").c_str(), 0600), 0);

    struct Cas {
        std::string nom;
        bool dossier;
        bool fichier;
    };
    // Links count as what they point to. The FIFO counts as a file even though it is not a regular
    // one.
    const Cas cas[] = {{"sous dossier.csv", true, false},
                       {"fichier", false, true},
                       {"lien dossier", true, false},
                       {"lien fichier", false, true},
                       {"lien mort", false, false},
                       {"absent", false, false},
                       {"tube", false, true}};
    for (const auto& [nom, estDossier, estFichier] : cas) {
        EXPECT_EQ(DossierExiste(dossier.Chemin(nom)), estDossier) << nom;
        EXPECT_EQ(FichierExiste(dossier.Chemin(nom)), estFichier) << nom;
    }
    // An empty path is neither a folder nor a file, while "/" is a folder.
    EXPECT_FALSE(DossierExiste(""));
    EXPECT_FALSE(FichierExiste(""));
    EXPECT_TRUE(DossierExiste("/"));
}

TEST(DossierProgramme, DossierDeLExecutableTermineParUneBarre) {
    const auto dossier = DossierProgramme();
    ASSERT_FALSE(dossier.empty());
    EXPECT_EQ(dossier.back(), '/');
    // The folder plus the executable's file name rebuilds CheminExecutable exactly, so no
    // separator is doubled or missing.
    EXPECT_EQ(dossier + fs::path(CheminExecutable()).filename().string(), CheminExecutable());
    EXPECT_TRUE(FichierExiste(CheminExecutable()));
}

} // namespace
