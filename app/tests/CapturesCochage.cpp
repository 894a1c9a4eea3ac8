// Screenshots of mass checking in the program: the dialog over the results
// of a real search, both tabs, and the progress window of a run:
// CapturesCochage <folder>. Run it under Xvfb.
#include "ProgrammeTemporaire.h"
#include "app/LiaisonCochage.h"
#include "app/TForm5.h"
#include "checking/TForm4.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir programme;
    const QString donnees = programme.filePath(QStringLiteral("Photos"));
    // Each of the three folders, .vignettes included, gets four files "Copie de image N.jpg" of
    // 1000·(N+1) bytes of one letter, so each N forms a group of three identical files.
    for (const QString& dossier :
         {QStringLiteral("/2023"), QStringLiteral("/2024"), QStringLiteral("/.vignettes")}) {
        QDir().mkpath(donnees + dossier);
        for (int i = 0; i < 4; ++i) {
            QFile fichier(donnees + dossier + QStringLiteral("/Copie de image %1.jpg").arg(i));
            fichier.open(QIODevice::WriteOnly);
            fichier.write(QByteArray(1000 * (i + 1), char('a' + i)));
        }
    }
    TForm1 fenetre({programme.path().toStdString() + "/", {donnees.toStdString()}, false});
    // CreerForm4 ties the dialog to this window; it is shown later through the Cochage2 menu item.
    TForm4* form4 = CreerForm4(fenetre);
    fenetre.resize(1000, 700);
    fenetre.move(0, 0);
    fenetre.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.Accueil().Button8Click();
    fenetre.PreparerRecherche(1);
    // Waits up to 10 s (200 × 50 ms) for the new-search action to be enabled again before showing
    // the results.
    for (int attente = 0;
         attente < 200 && !Trouver<QAction>(fenetre, "Nouvellerecherche1")->isEnabled(); ++attente)
        QTest::qWait(50);
    fenetre.Rsultats1Click();
    Trouver<QTreeView>(fenetre, "ListView1")->expandAll();

    // Waits 400 ms, then saves the whole primary screen as <folder>/<nom>.png.
    const auto ecran = [&](const QString& nom) {
        QTest::qWait(400);
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + "/" + nom + ".png");
    };
    fenetre.Menus().Cochage2->trigger();
    static_cast<void>(QTest::qWaitForWindowExposed(form4));
    form4->CheckBox3->click();
    ecran(QStringLiteral("cochage-globale"));
    // Button3 starts the run with CheckBox3 ticked; the 300 ms wait gives it time to end before
    // the capture.
    form4->Button3->click();
    QTest::qWait(300);
    ecran(QStringLiteral("cochage-apres"));
    form4->PageControl1->setCurrentIndex(1);
    ecran(QStringLiteral("cochage-par-dossier"));

    // The progress window as a run shows it, main window disabled.
    fenetre.setEnabled(false);
    // The window starts with 100, gets its maximum set to 10 and advances six times, so the
    // capture shows it at 6 of 10.
    TForm5& chargement = TForm5::Commencer(&fenetre, 100);
    chargement.DefinirMaximum(10);
    chargement.setEnabled(true);
    for (int i = 0; i < 6; ++i)
        chargement.Avancer();
    ecran(QStringLiteral("cochage-progression"));
    fenetre.setEnabled(true);
    chargement.Terminer();
    return 0;
}
