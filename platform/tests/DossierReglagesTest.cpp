/*
 * Checks where DossierReglages puts the settings folder: the program's own folder when it is
 * writable, otherwise the XDG configuration folder or the home fallback. The folder must exist
 * afterwards. Each case builds its program path and environment inside a temporary folder and
 * compares the returned path. DossierModifiable is checked on its own against a read-only folder.
 */
#include "platform/DossierReglages.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/VariableTemporaire.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct CasReglages {
    const char* nom;
    bool programmeModifiable;
    const char* xdgConfigHome; // relative to the temporary folder when it starts with "/"
    const char* attendu;       // relative to the temporary folder; "" for the program folder
};

void PrintTo(const CasReglages& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

class DossierReglagesTest : public ::testing::TestWithParam<CasReglages> {
  protected:
    DossierTemporaire m_dossier;
};

TEST_P(DossierReglagesTest, SelonLeDossierDuProgrammeEtXdg) {
    const auto& cas = GetParam();
    // A folder nobody can write, even root: one that does not exist.
    const auto programme = m_dossier.Chemin(cas.programmeModifiable ? "prog" : "absent") + "/";
    // "prog" is made in every case, so only choosing "absent" gives an unwritable program folder.
    fs::create_directories(m_dossier.Chemin("prog"));
    // A value starting with "/" is rooted in the temporary folder. An empty or relative value is
    // passed through unchanged, so DossierReglages itself must reject it.
    const auto xdg = cas.xdgConfigHome == nullptr || cas.xdgConfigHome[0] != '/'
                         ? std::string(cas.xdgConfigHome == nullptr ? "" : cas.xdgConfigHome)
                         : m_dossier.Chemin() + cas.xdgConfigHome;
    const VariableTemporaire home("HOME", m_dossier.Chemin("home").c_str());
    const VariableTemporaire config("XDG_CONFIG_HOME",
                                    cas.xdgConfigHome == nullptr ? nullptr : xdg.c_str());

    const auto dossier = DossierReglages(programme);

    // An empty expectation means the program folder itself, trailing slash included. For example,
    // "/conf/Pairfind/" becomes the temporary folder followed by that suffix.
    const auto attendu = *cas.attendu == '\0' ? programme : m_dossier.Chemin() + cas.attendu;
    EXPECT_EQ(dossier, attendu);
    // The returned path must exist as a folder, so DossierReglages also creates it.
    EXPECT_TRUE(fs::is_directory(dossier));
    // A writable program folder behaves as it always did: nothing is made
    // in the user's folders.
    if (cas.programmeModifiable) {
        EXPECT_FALSE(fs::exists(m_dossier.Chemin("home")));
        EXPECT_FALSE(fs::exists(m_dossier.Chemin("conf")));
    }
}

// A writable program folder ignores XDG entirely. An installed one uses an absolute
// XDG_CONFIG_HOME and falls back to HOME/.config when that variable is unset, empty or relative.
INSTANTIATE_TEST_SUITE_P(
    Cas, DossierReglagesTest,
    ::testing::Values(CasReglages{"modifiable", true, "/conf", ""},
                      CasReglages{"modifiable_sans_xdg", true, nullptr, ""},
                      CasReglages{"installe_xdg", false, "/conf", "/conf/Pairfind/"},
                      CasReglages{"installe_sans_xdg", false, nullptr, "/home/.config/Pairfind/"},
                      CasReglages{"installe_xdg_vide", false, "", "/home/.config/Pairfind/"},
                      // A relative value is invalid and ignored.
                      CasReglages{"installe_xdg_relatif", false, "conf",
                                  "/home/.config/Pairfind/"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(DossierModifiable, DossierEnLectureSeule) {
    // Root ignores the 0555 mode, so the read-only check could not give false.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes everywhere";
    }
    DossierTemporaire dossier;
    EXPECT_TRUE(DossierModifiable(dossier.Chemin()));
    ::chmod(dossier.Chemin().c_str(), 0555);
    EXPECT_FALSE(DossierModifiable(dossier.Chemin()));
    ::chmod(dossier.Chemin().c_str(), 0755);
}

} // namespace
