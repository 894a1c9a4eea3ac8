// pairfind-window-bench: one interactive search through the real main window
// (offscreen or Xvfb) on the given folder, as a user runs it: "Suivant",
// "Lancer la recherche", then the wait for the end. Prints the time from the
// click to the end and the longest time the GUI thread went without
// answering a 10 ms timer (a stall: no repaint, no click taken).
//
//   pairfind-window-bench DIR
//
// The program folder is a fresh temporary folder: the saved criteria are the
// defaults (same content, protection on).

#include "app/TForm1.h"
#include "app/VueAccueil.h"
#include "app/VueDossiers.h"
#include "app/VueRapport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pairfind-window-bench DIR\n");
        return 2;
    }
    const std::string dossier = std::filesystem::absolute(argv[1]).lexically_normal().string();
    QTemporaryDir programme;
    TForm1 fenetre({programme.path().toStdString() + "/", {dossier}, false});
    fenetre.resize(1280, 800);
    fenetre.show();

    QElapsedTimer depuisBattement;
    qint64 pireArret = 0;
    QTimer battement;
    battement.setInterval(10);
    QObject::connect(&battement, &QTimer::timeout,
                     [&] { pireArret = std::max(pireArret, depuisBattement.restart()); });

    QElapsedTimer chrono;
    QTimer::singleShot(200, [&] {
        depuisBattement.start();
        battement.start();
        chrono.start();
        fenetre.Accueil().Button8->click();
        fenetre.Dossiers().Button1->click();
    });
    QTimer attente;
    attente.setInterval(5);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        const QPushButton* bouton = fenetre.Rapport().Button6;
        if (!chrono.isValid() || fenetre.Rapport().Role() == VueRapport::RoleBouton::Annuler ||
            !bouton->isEnabled())
            return;
        const qint64 duree = chrono.elapsed();
        std::printf("window search: %.3f s, longest GUI stall: %lld ms\n", duree / 1000.0,
                    static_cast<long long>(std::max(pireArret, depuisBattement.elapsed())));
        application.quit();
    });
    attente.start();
    return application.exec();
}
