// Screenshots of the mass-checking dialog, both tabs, for a duplicates and a
// uniques list: CapturesTForm4 <folder>. Run it under Xvfb.
#include "checking/ArbreDossiersCochage.h"
#include "checking/TForm4.h"
#include "results/tests/FixtureListe.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <filesystem>

namespace {

// Shows the dialog, waits until it is exposed, then lets events run for 400 ms before grabbing it
// into <sortie>/<nom>.png.
void Capturer(TForm4& dialogue, const QString& sortie, const QString& nom) {
    dialogue.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&dialogue));
    QTest::qWait(400);
    dialogue.grab().save(QStringLiteral("%1/%2.png").arg(sortie, nom));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Without an output folder it exits with 2 before creating anything.
    if (argc < 2)
        return 2;
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    DossierTemporaire dossier;
    // .vignettes is a hidden folder under Photos, next to the two year folders.
    for (const char* sous : {"Photos/2023", "Photos/2024", "Photos/.vignettes", "Musique"})
        std::filesystem::create_directories(dossier.Chemin(sous));

    FixtureListe doublons;
    doublons.Groupe({{dossier.Chemin("Photos/2023/a.jpg"), 1},
                     {dossier.Chemin("Photos/2024/Copie de a.jpg"), 1}});
    // The search covers Photos and its subfolders, which limits the dialog's folder tree to them.
    doublons.Etat.DossiersRecherches = {dossier.Chemin("Photos") + "/*"};
    QWidget principale;
    principale.resize(900, 600);
    principale.show();
    // The dialog is parented to a shown 900 by 600 main window, as in the program.
    TForm4 dialogue(doublons.Liste, &principale);
    dialogue.ActualiserArbre(false);
    Capturer(dialogue, sortie, QStringLiteral("tform4-doublons-globale"));
    // Index 1 is the "Par dossier" tab. Photos/2024 is checked there and its parent expanded, so
    // the check mark is in view.
    dialogue.PageControl1->setCurrentIndex(1);
    const QModelIndex index =
        dialogue.Arbre().IndexDe(QString::fromStdString(dossier.Chemin("Photos/2024")));
    dialogue.Arbre().setData(index, Qt::Checked, Qt::CheckStateRole);
    dialogue.ShellTree1->expand(index.parent());
    Capturer(dialogue, sortie, QStringLiteral("tform4-doublons-par-dossier"));
    dialogue.hide();

    FixtureListe uniques;
    uniques.Uniques({{dossier.Chemin("Musique/b.mp3"), 1}});
    TForm4 dialogueUniques(uniques.Liste, &principale);
    // Clicking CheckBox3 turns on the word rule and enables its text field before the capture.
    dialogueUniques.CheckBox3->click();
    dialogueUniques.resize(520, 420);
    Capturer(dialogueUniques, sortie, QStringLiteral("tform4-uniques-globale"));
    dialogueUniques.PageControl1->setCurrentIndex(1);
    // The uniques list has no groups, so these two captures show the dialog in its uniques mode.
    Capturer(dialogueUniques, sortie, QStringLiteral("tform4-uniques-par-dossier"));
    return 0;
}
