// Screenshots of every view of the main window at a given size, for looking
// at the layout: Captures <folder> <width> <height> [language table]. Run it
// under Xvfb; with a table (Pairfind.eng) the windows speak that language.
#include "ProgrammeTemporaire.h"
#include "app/ImportationListe.h"
#include "app/RadioGroup.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "app/TForm5.h"
#include "common/FichierTableMessages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Fewer than three arguments (folder, width, height) end with code 2, as does a language table
    // that cannot be read.
    if (argc < 4)
        return 2;
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    const QSize taille(QString::fromLocal8Bit(argv[2]).toInt(),
                       QString::fromLocal8Bit(argv[3]).toInt());
    if (argc > 4) {
        auto table = LireTableMessages(argv[4]);
        if (!table)
            return 2;
        // The table replaces the current messages before any window is built, so every capture
        // shows its wording.
        TableMessages::RemplacerCourante(std::move(*table));
    }
    QTemporaryDir programme;
    const QString donnees = programme.filePath(QStringLiteral("Photos de vacances"));
    QDir().mkpath(donnees + QStringLiteral("/copie"));
    // Six files in the folder and six in copie, file i holding 1000 x (i + 1) bytes of one letter,
    // so each name has an identical copy and the search finds six groups of two.
    for (int i = 0; i < 6; ++i) {
        for (const QString& dossier : {donnees, donnees + QStringLiteral("/copie")}) {
            QFile fichier(dossier + QStringLiteral("/image numéro %1.jpg").arg(i));
            fichier.open(QIODevice::WriteOnly);
            fichier.write(QByteArray(1000 * (i + 1), char('a' + i)));
        }
    }
    TForm1 fenetre({programme.path().toStdString() + "/", {donnees.toStdString()}, false});
    fenetre.resize(taille);
    fenetre.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&fenetre));
    // Each capture waits 300 ms for the window to settle, then saves <name>-<width>x<height>.png
    // in the output folder.
    const auto capturer = [&](const QString& nom) {
        QTest::qWait(300);
        fenetre.grab().save(QStringLiteral("%1/%2-%3x%4.png")
                                .arg(sortie, nom)
                                .arg(taille.width())
                                .arg(taille.height()));
    };
    capturer(QStringLiteral("accueil"));
    Trouver<RadioGroup>(fenetre, "RadioGroup2")->DefinirItemIndex(2);
    capturer(QStringLiteral("accueil-autre"));
    fenetre.Accueil().Button8Click();
    capturer(QStringLiteral("dossiers"));
    fenetre.PreparerRecherche(1);
    // Waits at most 200 x 50 ms, 10 s, for Nouvellerecherche1 to be enabled at the end of the
    // search; the report is grabbed either way.
    for (int attente = 0;
         attente < 200 && !Trouver<QAction>(fenetre, "Nouvellerecherche1")->isEnabled(); ++attente)
        QTest::qWait(50);
    capturer(QStringLiteral("rapport"));
    fenetre.Rsultats1Click();
    Trouver<QTreeView>(fenetre, "ListView1")->expandAll();
    capturer(QStringLiteral("resultats"));

    // The list exported, one copy removed, and the list read back.
    const std::string liste = programme.filePath(QStringLiteral("liste.csv")).toStdString();
    // The export lists both copies; with the copy of image 2 deleted, the import reads back a list
    // holding a path that is gone.
    fenetre.ExporterVers(FormatListe::Csv, liste);
    QFile::remove(donnees + QStringLiteral("/copie/image numéro 2.jpg"));
    auto* importation = fenetre.findChild<ImportationListe*>();
    const auto dialogueOuvrir = importation->ChoisirListe;
    // The chooser is replaced so that the import reads the exported list with no dialog; the
    // original is put back before the last import.
    importation->ChoisirListe = [&] {
        return std::optional<ListeAImporter>({liste, FormatImport::Csv});
    };
    Trouver<QAction>(fenetre, "Importer1")->trigger();
    for (int attente = 0;
         attente < 200 && !Trouver<QAction>(fenetre, "Nouvellerecherche1")->isEnabled(); ++attente)
        QTest::qWait(50);
    capturer(QStringLiteral("rapport-import"));
    fenetre.Rsultats1Click();
    Trouver<QTreeView>(fenetre, "ListView1")->expandAll();
    capturer(QStringLiteral("resultats-import"));
    // The open dialog itself, grabbed once it is up, then closed.
    QTimer::singleShot(800, [&] {
        if (auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialogue->grab().save(sortie + QStringLiteral("/dialogue-import.png"));
            dialogue->reject();
        }
    });
    importation->ChoisirListe = dialogueOuvrir;
    Trouver<QAction>(fenetre, "Importer1")->trigger();

    TForm2 apropos(&fenetre, QStringLiteral("https://pairfind.example.org"),
                   QStringLiteral("contact@pairfind.example.org"));
    apropos.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&apropos));
    apropos.grab().save(sortie + QStringLiteral("/apropos.png"));
    // The loading window, set to 10 steps and moved on by 4 of them before its grab.
    TForm5& chargement = TForm5::Commencer(&fenetre, 312);
    chargement.DefinirMaximum(10);
    for (int i = 0; i < 4; ++i)
        chargement.Avancer();
    QTest::qWait(100);
    chargement.grab().save(sortie + QStringLiteral("/chargement.png"));
    return 0;
}
