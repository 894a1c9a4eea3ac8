#include "app/TForm1.h"

#include <QApplication>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The folder of the running executable, with its final "/".
std::string DossierProgramme() {
    std::string chemin(4096, '\0');
    const ssize_t longueur = ::readlink("/proc/self/exe", chemin.data(), chemin.size());
    chemin.resize(longueur > 0 ? static_cast<std::size_t>(longueur) : 0);
    return chemin.substr(0, chemin.rfind('/') + 1);
}

// With no display at all the program still runs, on Qt's offscreen platform.
void ChoisirPlateforme() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    ChoisirPlateforme();
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pairfind"));

    TForm1 fenetre(
        {DossierProgramme(), arguments, !arguments.empty() && arguments.front() == "hidden"});
    QObject::connect(&fenetre, &TForm1::Fermee, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (fenetre.AfficherAuLancement())
        fenetre.showMaximized();
    application.exec();
    return 0;
}
