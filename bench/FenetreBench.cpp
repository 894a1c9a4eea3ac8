// pairfind-window-bench: one interactive search through the real main window
// (offscreen or Xvfb) on the given folder, as a user runs it: "Suivant",
// "Lancer la recherche", then the wait for the end. Prints the time from the
// click to the end and the longest time the GUI thread went without
// answering a 10 ms timer (a stall: no repaint, no click taken). Then opens
// the results ("Résultats") and prints the time of the switch and of a full
// repaint of the list at its top, at its end and after a sort by name.
//
//   pairfind-window-bench DIR
//
// The program folder is a fresh temporary folder: the saved criteria are the
// defaults (same content, protection on).

#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/VueAccueil.h"
#include "app/VueDossiers.h"
#include "app/VueRapport.h"
#include "app/VueResultats.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// Milliseconds taken by `action` and the events it posted.
template <typename Action> double Mesurer(Action action) {
    QElapsedTimer chrono;
    chrono.start();
    action();
    QCoreApplication::processEvents();
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

// Times the results view: opening it, then full repaints.
void MesurerResultats(TForm1& fenetre) {
    QTreeView* liste = fenetre.Resultats().ListView1;
    const auto repeindre = [liste] { liste->viewport()->repaint(); };
    const double ouverture = Mesurer([&] {
        fenetre.Rapport().Button6->click();
        repeindre();
    });
    const double haut = Mesurer(repeindre);
    const double fin = Mesurer([&] {
        liste->scrollToBottom();
        repeindre();
    });
    const double tri = Mesurer([&] {
        liste->header()->sectionClicked(0);
        repeindre();
    });
    std::printf("results view: open %.1f ms, repaint top %.1f ms, end %.1f ms, "
                "sort by name + repaint %.1f ms\n",
                ouverture, haut, fin, tri);
}

} // namespace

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
    qint64 momentPireArret = 0;
    QTimer battement;
    battement.setInterval(10);
    QElapsedTimer chrono;
    QObject::connect(&battement, &QTimer::timeout, [&] {
        const qint64 arret = depuisBattement.restart();
        if (arret > pireArret) {
            pireArret = arret;
            momentPireArret = chrono.elapsed();
        }
    });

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
        const EtatRecherche& etat = fenetre.Session().Etat();
        std::printf("window search: %.3f s, %d files, %d groups, %d duplicates; longest GUI "
                    "stall: %lld ms, ending at %.3f s\n",
                    duree / 1000.0, etat.NbFichiers.load(), etat.NombreGroupes(),
                    etat.NbDupliques.load(),
                    static_cast<long long>(std::max(pireArret, depuisBattement.elapsed())),
                    (pireArret >= depuisBattement.elapsed() ? momentPireArret : duree) / 1000.0);
        attente.stop();
        battement.stop();
        MesurerResultats(fenetre);
        application.quit();
    });
    attente.start();
    return application.exec();
}
