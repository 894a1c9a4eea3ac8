// Screenshots of every view of the main window at a given size, for looking
// at the layout: Captures <folder> <width> <height>. Run it under Xvfb.
#include "app/RadioGroup.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "app/TForm5.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 4)
        return 2;
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    const QSize taille(QString::fromLocal8Bit(argv[2]).toInt(),
                       QString::fromLocal8Bit(argv[3]).toInt());
    QTemporaryDir programme;
    TForm1 fenetre({programme.path().toStdString() + "/", {}, false});
    fenetre.resize(taille);
    fenetre.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&fenetre));
    const auto capturer = [&](const QString& nom) {
        QTest::qWait(300);
        fenetre.grab().save(QStringLiteral("%1/%2-%3x%4.png")
                                .arg(sortie, nom)
                                .arg(taille.width())
                                .arg(taille.height()));
    };
    capturer(QStringLiteral("accueil"));
    fenetre.RadioGroup2->DefinirItemIndex(2);
    capturer(QStringLiteral("accueil-autre"));
    fenetre.Button8Click();
    capturer(QStringLiteral("dossiers"));
    fenetre.Rapport1Click();
    capturer(QStringLiteral("rapport"));
    fenetre.Rsultats1Click();
    capturer(QStringLiteral("resultats"));

    TForm2 apropos(&fenetre, QStringLiteral("https://pairfind.example.org"),
                   QStringLiteral("contact@pairfind.example.org"));
    apropos.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&apropos));
    apropos.grab().save(sortie + QStringLiteral("/apropos.png"));
    TForm5& chargement = TForm5::Commencer(&fenetre, 312);
    chargement.DefinirMaximum(10);
    for (int i = 0; i < 4; ++i)
        chargement.Avancer();
    QTest::qWait(100);
    chargement.grab().save(sortie + QStringLiteral("/chargement.png"));
    return 0;
}
