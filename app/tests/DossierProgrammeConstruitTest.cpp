#include "app/LangueInterface.h"
#include "common/FichierTableMessages.h"
#include "common/MessagesFrancais.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The build leaves a complete program folder: `make run` starts a program
// that finds its English table and both languages' help.
TEST(DossierProgrammeConstruit, TableAnglaiseEtAideDesDeuxLangues) {
    const auto fichierAnglais = TrouverFichierAnglais(PAIRFIND_EXECUTABLE);
    ASSERT_TRUE(fichierAnglais.has_value());
    const auto anglais = LireTableMessages(*fichierAnglais);
    ASSERT_TRUE(anglais.has_value());
    // The uninstaller removes the English command under this name even
    // without the table.
    EXPECT_EQ(anglais->Message(4), kCommandeAnglaise);

    const auto dossier = fs::path(PAIRFIND_EXECUTABLE).parent_path();
    for (const auto& table : {TableFrancaise(), *anglais}) {
        const auto aide = dossier / table.Message(5);
        for (const char* page : {"0.html", "1.html", "2.html", "3.html"}) {
            EXPECT_TRUE(fs::is_regular_file(aide / page)) << aide / page;
        }
    }
    EXPECT_NE(TableFrancaise().Message(5), anglais->Message(5));
}

// ... and its windows module beside the executable.
TEST(DossierProgrammeConstruit, ModuleDesFenetresACoteDeLExecutable) {
    EXPECT_EQ(fs::path(PAIRFIND_MODULE_FENETRES).parent_path(),
              fs::path(PAIRFIND_EXECUTABLE).parent_path());
    EXPECT_TRUE(fs::is_regular_file(PAIRFIND_MODULE_FENETRES));
}

} // namespace
