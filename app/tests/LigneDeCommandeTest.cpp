/*
 * Classifies command line arguments through LireLigneDeCommande, one gtest parameter case at a
 * time. SetUp builds a folder holding Photos, dossier.csv and a link to Photos, then makes it the
 * working folder so relative arguments resolve there; TearDown restores the previous one. Each
 * case writes the test folder as "@", which Remplacer expands in the arguments and in the expected
 * folders, result file and error texts before comparing.
 */
#include "app/LigneDeCommande.h"

#include "tests/support/DossierTemporaire.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Passed as the program folder; bare result names are joined to it, as "liste.html" gives
// "/opt/Pairfind/liste.html".
const std::string kProgramme = "/opt/Pairfind/";

// Arguments and expected results may hold "@" for the test's folder, whose
// contents are: Photos/, dossier.csv/ and a link lien -> Photos.
struct CasLigne {
    std::vector<std::string> arguments;
    std::vector<std::string> dossiers;
    // Expected result file; empty means no saving is expected.
    std::string fichier;
    bool journal;
    bool cachee;
    std::vector<std::string> erreurs;
};

// gtest calls this to print a failing case as its arguments in brackets, e.g.
// [hidden][/out/liste.csv].
void PrintTo(const CasLigne& cas, std::ostream* sortie) {
    for (const auto& argument : cas.arguments) {
        *sortie << '[' << argument << ']';
    }
}

// The search resumes after the inserted text, so an '@' inside the folder path is never expanded
// again; "@/Photos" with "/tmp/t" gives "/tmp/t/Photos".
std::string Remplacer(std::string texte, const std::string& dossier) {
    for (auto position = texte.find('@'); position != std::string::npos;
         position = texte.find('@', position + dossier.size())) {
        texte.replace(position, 1, dossier);
    }
    return texte;
}

std::vector<std::string> Remplacer(std::vector<std::string> textes, const std::string& dossier) {
    for (auto& texte : textes) {
        texte = Remplacer(texte, dossier);
    }
    return textes;
}

class LigneDeCommandeCas : public ::testing::TestWithParam<CasLigne> {
  protected:
    void SetUp() override {
        fs::create_directory(m_dossier.Chemin("Photos"));
        fs::create_directory(m_dossier.Chemin("dossier.csv"));
        // The link lets a case check that a relative link argument is kept as given rather than
        // resolved.
        fs::create_directory_symlink(m_dossier.Chemin("Photos"), m_dossier.Chemin("lien"));
        m_ancienCourant = fs::current_path();
        fs::current_path(m_dossier.Chemin());
    }
    // The working folder is shared by the whole process, so it is restored before the next test.
    void TearDown() override { fs::current_path(m_ancienCourant); }

    DossierTemporaire m_dossier;
    fs::path m_ancienCourant;
};

TEST_P(LigneDeCommandeCas, ClasseChaqueArgument) {
    const auto& cas = GetParam();
    // The working folder as the kernel names it (the temporary folder may be a link).
    const auto ici = fs::current_path().string();
    const auto ligne = LireLigneDeCommande(Remplacer(cas.arguments, ici), kProgramme);
    EXPECT_EQ(ligne.Dossiers, Remplacer(cas.dossiers, ici));
    EXPECT_EQ(ligne.FichierEnregistrement, Remplacer(cas.fichier, ici));
    // Saving must be requested exactly when a result file is expected.
    EXPECT_EQ(ligne.EnregistrementDemande, !cas.fichier.empty());
    EXPECT_EQ(ligne.JournalDemande, cas.journal);
    EXPECT_EQ(ligne.Cachee, cas.cachee);
    EXPECT_EQ(ligne.MessagesErreur, Remplacer(cas.erreurs, ici));
}

using V = std::vector<std::string>;

// Ordinary lines: a folder alone, "hidden" with an absolute or relative result file, and "log"
// after a folder and an .ini file.
INSTANTIATE_TEST_SUITE_P(
    Exemples, LigneDeCommandeCas,
    ::testing::Values(CasLigne{V{"@/Photos"}, V{"@/Photos/*"}, "", false, false, V{}},
                      CasLigne{V{"hidden", "@/Photos", "/out/liste.csv"}, V{"@/Photos/*"},
                               "/out/liste.csv", false, true, V{}},
                      CasLigne{V{"hidden", "@/Photos", "liste.html"}, V{"@/Photos/*"},
                               "/opt/Pairfind/liste.html", false, true, V{}},
                      CasLigne{V{"@/Photos", "/d/r.ini", "log"}, V{"@/Photos/*"}, "/d/r.ini", true,
                               false, V{}},
                      CasLigne{V{"hidden", "@/Photos"}, V{"@/Photos/*"}, "", false, true, V{}}));

// Here flags ignore case, a later result file replaces an earlier one ("d.html" over "a.csv"),
// "./sortie.ini" stays relative while "rapport.csv" is joined to the program folder, and an empty
// argument, an unknown word, a ".htm" name or a missing path each yield "Invalid parameter :\n"
// followed by it.
INSTANTIATE_TEST_SUITE_P(
    CasLimites, LigneDeCommandeCas,
    ::testing::Values(
        // A final "/" and the root itself.
        CasLigne{V{"@/Photos/", "/"}, V{"@/Photos/*", "/*"}, "", false, false, V{}},
        // Relative folders are made absolute from the working folder; a link stays a link.
        CasLigne{V{"Photos", ".", "./lien/"}, V{"@/Photos/*", "@/*", "@/lien/*"}, "", false, false,
                 V{}},
        CasLigne{V{"/d/Out/Liste.CSV"}, V{}, "/d/Out/Liste.CSV", false, false, V{}},
        CasLigne{V{"liste.htm"}, V{}, "", false, false, V{"Invalid parameter :\nliste.htm"}},
        CasLigne{V{"rapport.csv"}, V{}, "/opt/Pairfind/rapport.csv", false, false, V{}},
        // An existing folder named like a result file is a folder.
        CasLigne{V{"dossier.csv"}, V{"@/dossier.csv/*"}, "", false, false, V{}},
        CasLigne{V{"a.csv", "/b/c.ini", "d.html"}, V{}, "/opt/Pairfind/d.html", false, false, V{}},
        CasLigne{V{"LOG", "Hidden"}, V{}, "", true, true, V{}},
        CasLigne{V{"@/Photos", "UninstallPairfind"}, V{"@/Photos/*"}, "", false, false,
                 V{"Invalid parameter :\nUninstallPairfind"}},
        // The extension is taken from the name only.
        CasLigne{V{"rep.csv/fichier", "/absent/dossier"}, V{}, "", false, false,
                 V{"Invalid parameter :\nrep.csv/fichier", "Invalid parameter :\n/absent/dossier"}},
        CasLigne{V{"", "./sortie.ini"}, V{}, "./sortie.ini", false, false,
                 V{"Invalid parameter :\n"}}));

} // namespace
