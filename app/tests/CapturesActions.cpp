// Screenshots of the actions on the results list, for looking at them: the
// context menu, the picture preview, and the processing dialog before and
// after a partial failure. CapturesActions <folder>; run it under Xvfb.
#include "ProgrammeTemporaire.h"
#include "app/ActionsResultats.h"
#include "app/ModeleResultats.h"
#include "app/VueResultats.h"
#include "checking/TForm7.h"
#include "results/ListeResultats.h"
#include "results/SuiviProgression.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace {

// Creates or truncates the file at chemin and writes contenu to it; the QFile closes the file when
// it goes out of scope.
void Ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(contenu);
}

// Builds a 320×200 blue picture with a yellow rectangle and returns it encoded as PNG bytes, so
// the preview has real image content to show.
QByteArray Image() {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 190));
    QPainter peintre(&image);
    peintre.fillRect(40, 40, 120, 80, QColor(250, 200, 40));
    // The painter must end before the image is saved, or the rectangle might not be in the encoded
    // bytes.
    peintre.end();
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return png;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Without the output folder there is nowhere to save, so the program exits with code 2.
    if (argc < 2)
        return 2;
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    // Every message the program raises is written to standard error with a "message:" prefix.
    RedirigerMessages([](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", texte.toLocal8Bit().constData());
    });
    QTemporaryDir programme;
    const QString donnees = programme.filePath(QStringLiteral("Photos"));
    QDir().mkpath(donnees + QStringLiteral("/copie"));
    // Both folders get the same PNG and three text files of 900, 1800 and 2700 bytes, so each file
    // in Photos has an identical copy in copie and the search finds groups of two.
    for (const QString& dossier : {donnees, donnees + QStringLiteral("/copie")}) {
        Ecrire(dossier + QStringLiteral("/plage.PNG"), Image());
        for (int i = 0; i < 3; ++i)
            Ecrire(dossier + QStringLiteral("/notes %1.txt").arg(i),
                   QByteArray(900 * (i + 1), 'n'));
    }
    TForm1 fenetre({programme.path().toStdString() + "/", {donnees.toStdString()}, false});
    fenetre.resize(1000, 640);
    fenetre.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.PreparerRecherche(1);
    // Waits up to 200 × 50 ms = 10 s for the new-search menu item to be enabled again, taken here
    // as the end of the search started by PreparerRecherche.
    for (int attente = 0; attente < 200 && !fenetre.Menus().Nouvellerecherche1->isEnabled();
         ++attente)
        QTest::qWait(50);
    fenetre.Rsultats1Click();
    QTest::qWait(300);
    // Each capture waits 300 ms for repaints, then grabs the whole screen rather than the window
    // alone, so popups outside the window are included.
    const auto ecran = [&](const QString& nom) {
        QTest::qWait(300);
        fenetre.screen()->grabWindow(0).save(sortie + QLatin1Char('/') + nom);
    };

    ListeResultats& liste = fenetre.Session().Liste();
    QTreeView* vue = fenetre.Resultats().ListView1;
    const std::vector<IdLigne> lignes = liste.LignesDansLOrdre();
    // photo stays -1 if no row is named plage.PNG; since both folders hold one, the loop keeps the
    // later of the two.
    IdLigne photo = -1;
    for (IdLigne ligne : lignes)
        if (liste.Nom(ligne) == "plage.PNG")
            photo = ligne;
    // lignes[1] needs at least two rows; the context menu opens at the centre of that row.
    vue->setCurrentIndex(fenetre.Resultats().Modele().IndexDe(lignes[1]));
    const QRect rang = vue->visualRect(vue->currentIndex());
    fenetre.Actions().ListView1ContextPopup(rang.center());
    ecran(QStringLiteral("menu.png"));
    fenetre.Actions().PopupMenu1->hide();

    vue->setCurrentIndex(fenetre.Resultats().Modele().IndexDe(photo));
    const QRect rangPhoto = vue->visualRect(vue->currentIndex());
    // The cursor is put on the picture's row before the click handler runs, where a real click
    // would leave it.
    QCursor::setPos(vue->viewport()->mapToGlobal(rangPhoto.center()));
    fenetre.Actions().ListView1Click();
    ecran(QStringLiteral("apercu.png"));

    // Every row whose folder ends in "copie" is checked, so the dialog acts on the copies only.
    for (IdLigne ligne : lignes)
        if (liste.Emplacement(ligne).ends_with("copie"))
            liste.DefinirCoche(ligne, true);
    SuiviProgression suivi;
    std::string destination;
    LiensTraitement liens;
    liens.Afficher = [](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", texte.toLocal8Bit().constData());
    };
    TForm7 dialogue(&fenetre, liste, suivi, destination, liens);
    dialogue.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&dialogue));
    QTest::qWait(200);
    dialogue.grab().save(sortie + QStringLiteral("/tform7.png"));
    // One file changed since the search stays after a delete.
    QFile change(donnees + QStringLiteral("/copie/notes 1.txt"));
    change.open(QIODevice::Append);
    change.write("ajout");
    change.close();
    // The processing runs with copie/notes 1.txt now 5 bytes longer than when it was found, so the
    // second capture shows the dialog after a partial failure.
    dialogue.Button2Click();
    QTest::qWait(200);
    dialogue.grab().save(sortie + QStringLiteral("/tform7-echecs.png"));
    dialogue.hide();
    ecran(QStringLiteral("resultats-apres.png"));
    return 0;
}
