#include "app/TForm1.h"
#include "platform/DossierProgramme.h"

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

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
