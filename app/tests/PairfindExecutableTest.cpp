/*
 * Runs the built program as a separate process from a temporary program folder and checks what
 * only shows from outside: exit codes, standard output and error, files it creates or removes, and
 * the shared libraries it loads. ProgrammeTemporaire prepares the folder and builds the child's
 * environment and arguments. It captures both streams into files that the tests read after the
 * child ends. Most runs remove or break the display, so a window the program tried to open would
 * surface as an error or a failed exit.
 */
#include "app/LangueInterface.h"
#include "app/Version.h"
#include "common/MessagesFrancais.h"
#include "platform/EntreeBureau.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"
#include "tests/support/VariableTemporaire.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

// The process environment, from which the child's environment is built.
extern char** environ;

namespace {

// Whether the windows module is copied beside the executable; Absent runs the program without it.
enum class Module { Copie, Absent };

// The built executable and its windows module (unless asked otherwise),
// copied into a temporary program folder, run with the test's environment
// changed by `variables` (an empty value removes the variable). Its standard
// error goes to the file "stderr" of the folder.
class ProgrammeTemporaire {
  public:
    explicit ProgrammeTemporaire(Module module = Module::Copie) {
        m_executable = m_dossier.Chemin("Pairfind");
        fs::copy_file(PAIRFIND_EXECUTABLE, m_executable);
        // The module is copied under its own file name next to the executable.
        if (module == Module::Copie)
            fs::copy_file(PAIRFIND_MODULE_FENETRES,
                          m_dossier.Chemin(fs::path(PAIRFIND_MODULE_FENETRES).filename().string()));
    }

    [[nodiscard]] std::string Chemin(const std::string& nom) const { return m_dossier.Chemin(nom); }
    void Ecrire(const std::string& nom, const std::string& contenu) const {
        EcrireFichier(Chemin(nom), contenu);
    }
    [[nodiscard]] std::string Erreurs() const { return ContenuFichier(Chemin("stderr")); }
    [[nodiscard]] std::string Sortie() const { return ContenuFichier(Chemin("stdout")); }

    // The exit code, or nullopt when the program was killed or had to be.
    std::optional<int> Lancer(const std::vector<std::string>& arguments,
                              const std::map<std::string, std::string>& variables) const {
        // Starts from the test's own environment, keyed by name so that a change replaces an entry
        // instead of adding a second one.
        std::map<std::string, std::string> environnement;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string texte = *variable;
            const auto egal = texte.find('=');
            environnement[texte.substr(0, egal)] = texte.substr(egal + 1);
        }
        for (const auto& [nom, valeur] : variables) {
            // An empty value in variables means the child must not see the variable at all, rather
            // than see it empty.
            if (valeur.empty()) {
                environnement.erase(nom);
            } else {
                environnement[nom] = valeur;
            }
        }
        // textes must outlive env: env holds pointers into these strings' buffers, so nothing is
        // added to textes once they are taken.
        std::vector<std::string> textes;
        for (const auto& [nom, valeur] : environnement) {
            textes.push_back(nom + "=" + valeur);
        }
        std::vector<char*> env;
        for (auto& texte : textes) {
            env.push_back(texte.data());
        }
        env.push_back(nullptr);
        // argv[0] is the copied executable's path, which execve also uses as the file to run.
        std::vector<std::string> copie{m_executable};
        copie.insert(copie.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& argument : copie) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const auto sortieErreurs = Chemin("stderr");
        const auto sortie = Chemin("stdout");

        const pid_t enfant = ::fork();
        // In the child, stderr and stdout go to files truncated for this run, so each run replaces
        // the previous output. If execve fails, _exit(127) ends the child without the parent's
        // exit handlers, and the parent sees code 127.
        if (enfant == 0) {
            const int fd = ::open(sortieErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDERR_FILENO);
            const int fdSortie = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fdSortie, STDOUT_FILENO);
            ::execve(argv[0], argv.data(), env.data());
            ::_exit(127);
        }
        // The parent polls every 10 ms; after 30 seconds it kills the child, reaps it so no zombie
        // remains, and returns nullopt.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int statut = 0;
        while (::waitpid(enfant, &statut, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                ::kill(enfant, SIGKILL);
                ::waitpid(enfant, &statut, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A child ended by a signal also gives nullopt, so a test comparing with 0 fails for a
        // crash as well as for a timeout.
        return WIFEXITED(statut) ? std::optional<int>(WEXITSTATUS(statut)) : std::nullopt;
    }

  private:
    DossierTemporaire m_dossier;
    std::string m_executable;
};

// Empty values remove all three variables, leaving the child no display to open.
const std::map<std::string, std::string> kSansAffichage = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};

TEST(PairfindExecutable, UninstallPairfindRetireLesEntreesSansFenetre) {
    ProgrammeTemporaire programme;
    const auto donnees = programme.Chemin("donnees");
    // Set in this process too, so the test's own calls create and check the entries in the same
    // data folder the child uses.
    const VariableTemporaire donneesDuTest("XDG_DATA_HOME", donnees.c_str());
    // One entry under the French name from the message table and one under the English command
    // name, both pointing at the copied executable.
    ASSERT_TRUE(CreerEntreeBureau(TableFrancaise().Message(4), programme.Chemin("Pairfind")));
    ASSERT_TRUE(CreerEntreeBureau(kCommandeAnglaise, programme.Chemin("Pairfind")));
    // A display that cannot be reached: any attempt at a window would abort.
    const auto code =
        programme.Lancer({"UninstallPairfind"},
                         {{"XDG_DATA_HOME", donnees}, {"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(code, 0) << programme.Erreurs();
    EXPECT_FALSE(EntreeBureauExiste(TableFrancaise().Message(4)));
    EXPECT_FALSE(EntreeBureauExiste(kCommandeAnglaise));
    // Nothing on stderr at all, not even a warning from a failed display connection.
    EXPECT_EQ(programme.Erreurs(), "");
}

TEST(PairfindExecutable, ExecutionSansAffichageNettoieLaMiseAJour) {
    ProgrammeTemporaire programme;
    fs::create_directory(programme.Chemin("vide"));
    // Files left by an update: after the run delMe is gone and Pairfind.eng holds what
    // Pairfind.new.eng held.
    programme.Ecrire("delMe", "ancien");
    programme.Ecrire("Pairfind.new.eng", "4=nouvelle\n");
    const auto code = programme.Lancer(
        {"hidden", programme.Chemin("vide"), programme.Chemin("liste.csv")}, kSansAffichage);
    EXPECT_EQ(code, 0) << programme.Erreurs();
    EXPECT_FALSE(fs::exists(programme.Chemin("delMe")));
    EXPECT_EQ(ContenuFichier(programme.Chemin("Pairfind.eng")), "4=nouvelle\n");
}

TEST(PairfindExecutable, VersionAfficheeSansRienDAutre) {
    ProgrammeTemporaire programme;
    const auto code =
        programme.Lancer({"--version"}, {{"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(code, 0);
    // Only the name and version line on stdout, and no settings file written.
    EXPECT_EQ(programme.Sortie(), std::string("Pairfind ") + VersionProgramme + "\n");
    EXPECT_EQ(programme.Erreurs(), "");
    EXPECT_FALSE(fs::exists(programme.Chemin("Option.ini")));
}

TEST(PairfindExecutable, SansAffichageNiFichierDeResultatDitCommentFaire) {
    ProgrammeTemporaire programme;
    fs::create_directory(programme.Chemin("vide"));
    // hidden with a folder but no result file: the run still exits with 0 and prints the usage
    // line on stderr.
    const auto code = programme.Lancer({"hidden", programme.Chemin("vide")}, kSansAffichage);
    EXPECT_EQ(code, 0);
    EXPECT_NE(programme.Erreurs().find("Pairfind hidden <folder>"), std::string::npos)
        << programme.Erreurs();
    EXPECT_FALSE(fs::exists(programme.Chemin("Option.ini")));
}

// The unattended run needs Qt Core alone: neither the windows module nor
// any GUI, network or cryptography library is loaded, even when the module
// is there.
TEST(PairfindExecutable, ExecutionSansAffichageNeChargeQueQtCore) {
    ProgrammeTemporaire programme;
    fs::create_directory(programme.Chemin("vide"));
    auto variables = kSansAffichage;
    // With LD_DEBUG=libs the glibc loader reports on stderr each library it loads and each init it
    // calls, so stderr lists what the run loaded.
    variables["LD_DEBUG"] = "libs";
    const auto code = programme.Lancer(
        {"hidden", programme.Chemin("vide"), programme.Chemin("liste.csv")}, variables);
    EXPECT_EQ(code, 0);
    const auto chargees = programme.Erreurs();
    // Proves the loader report is present, so the absences checked below mean something.
    EXPECT_NE(chargees.find("calling init: "), std::string::npos) << chargees;
    EXPECT_NE(chargees.find("/libQt6Core.so"), std::string::npos) << chargees;
    for (const char* bibliotheque :
         {"Pairfind-fenetres", "libQt6Gui", "libQt6Widgets", "libcurl", "libcrypto", "libssl"})
        EXPECT_EQ(chargees.find(bibliotheque), std::string::npos) << bibliotheque;
}

// Without its windows module the program says what is missing and fails,
// instead of showing nothing; the unattended run still works.
TEST(PairfindExecutable, SansModuleDesFenetresDitQuoiEtEchoue) {
    ProgrammeTemporaire programme(Module::Absent);
    fs::create_directory(programme.Chemin("vide"));
    // No arguments asks for a window run; with the module missing it must exit with 1 and name the
    // module path it expected.
    const auto code = programme.Lancer({}, kSansAffichage);
    EXPECT_EQ(code, 1);
    EXPECT_NE(programme.Erreurs().find(programme.Chemin("Pairfind-fenetres.so")), std::string::npos)
        << programme.Erreurs();
    EXPECT_NE(programme.Erreurs().find("reinstall the program"), std::string::npos);
    EXPECT_FALSE(fs::exists(programme.Chemin("Option.ini")));

    // In the same folder, still without the module, the hidden search runs silently and writes its
    // settings.
    const auto automatique = programme.Lancer(
        {"hidden", programme.Chemin("vide"), programme.Chemin("liste.csv")}, kSansAffichage);
    EXPECT_EQ(automatique, 0) << programme.Erreurs();
    EXPECT_EQ(programme.Erreurs(), "");
    EXPECT_TRUE(fs::exists(programme.Chemin("Option.ini")));
}

// Each parameter is a set of variable changes for the child.
class SansAffichage : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(SansAffichage, LesMessagesVontSurLaSortieDErreur) {
    ProgrammeTemporaire programme;
    fs::create_directory(programme.Chemin("vide"));
    // Settings asking for English, with CRLF line ends.
    programme.Ecrire("Option.ini", "[Interface]\r\nLangue=&English\r\n");
    const auto code = programme.Lancer(
        {programme.Chemin("vide"), "inconnu", programme.Chemin("liste.csv")}, GetParam());
    EXPECT_EQ(code, 0);
    const auto erreurs = programme.Erreurs();
    EXPECT_NE(erreurs.find("Unable to load the English language\n"), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find("Invalid parameter :\ninconnu\n"), std::string::npos) << erreurs;
}

// No display at all, or an X display that cannot be reached.
INSTANTIATE_TEST_SUITE_P(Environnements, SansAffichage,
                         ::testing::Values(kSansAffichage, std::map<std::string, std::string>{
                                                               {"DISPLAY", ":97"},
                                                               {"WAYLAND_DISPLAY", ""},
                                                               {"QT_QPA_PLATFORM", ""}}));

} // namespace
