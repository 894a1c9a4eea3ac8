#include "app/ExecutionAvecFenetres.h"

#include "app/EntreeProgramme.h"
#include "app/LiaisonCochage.h"
#include "app/LigneDeCommande.h"
#include "app/Messagerie.h"
#include "app/ParametresRegionauxSysteme.h"
#include "app/TForm1.h"
#include "app/TraductionQt.h"
#include "online/ServicesEnLigne.h"
#include "platform/DossierProgramme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

bool Renseignee(const char* variable) {
    const char* valeur = std::getenv(variable);
    return valeur != nullptr && *valeur != '\0';
}

// With no display the program's own messages are the only text it writes to
// standard error: Qt's notes about the environment (a missing
// XDG_RUNTIME_DIR on a server...) are left out. Errors still go through.
void TaireAvertissementsQt() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& texte) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
        }
    });
}

// With no display at all, or one that cannot be reached, the program still
// runs, on Qt's offscreen platform, and its messages go to standard error.
void ChoisirPlateforme() {
    if (std::getenv("QT_QPA_PLATFORM") != nullptr) {
        return;
    }
    std::string plateformes;
    if (Renseignee("WAYLAND_DISPLAY")) {
        plateformes += "wayland;";
    }
    if (Renseignee("DISPLAY")) {
        plateformes += "xcb;";
    }
    ::setenv("QT_QPA_PLATFORM", (plateformes + "offscreen").c_str(), 1);
    if (plateformes.empty()) {
        TaireAvertissementsQt();
    }
}

// With no display nobody could use the window: unless the command line asks
// for an unattended run, the program says how to ask for one and ends.
bool RienASansAffichage(const std::vector<std::string>& arguments) {
    if (QGuiApplication::platformName() != QStringLiteral("offscreen") ||
        LireLigneDeCommande(arguments, DossierProgramme()).EnregistrementDemande) {
        return false;
    }
    std::fprintf(stderr, "No display. To search without a window, run:\n"
                         "  Pairfind hidden <folder>... <list.csv|list.html|list.ini> [log]\n");
    return true;
}

void Afficher(const std::string& texte) {
    AfficherMessage(nullptr, QString::fromStdString(texte));
}

// The main window reads the command line itself while it is created; the
// loop runs until its close sequence is through.
void OuvrirFenetrePrincipale(QApplication& application, const std::vector<std::string>& arguments,
                             const Demarrage& demarrage) {
    TForm1 fenetre({DossierProgramme(), arguments, demarrage.Cachee});
    fenetre.EnLigne().DefinirExecutable(CheminExecutable());
    CreerForm4(fenetre);
    QObject::connect(&fenetre, &TForm1::Fermee, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (fenetre.AfficherAuLancement()) {
        fenetre.showMaximized();
    }
    application.exec();
}

void Executer(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    ChoisirPlateforme();
    QApplication application(argc, argv);
    AdopterParametresRegionauxDuSysteme();
    const auto demarrage = PreparerDemarrage(arguments, CheminExecutable(), Afficher);
    QTranslator traduction;
    TraduireQt(traduction, demarrage.Anglais);
    // The name the task bar and the message boxes show. Not the display name:
    // Qt would append that to every window title.
    QApplication::setApplicationName(QStringLiteral("Pairfind"));
    // The installed launcher, so that desktops show its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.pairfind.Pairfind"));
    if (RienASansAffichage(arguments)) {
        return;
    }
    OuvrirFenetrePrincipale(application, arguments, demarrage);
}

} // namespace

// The exit code is always 0, whatever happened.
extern "C" __attribute__((visibility("default"))) int PairfindExecuterAvecFenetres(int argc,
                                                                                   char* argv[]) {
    try {
        Executer(argc, argv);
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
    }
    return 0;
}
