// Screenshots of the feedback form, empty and filled in, for looking at the
// layout: online_captures <folder>. Run it under Xvfb.
#include "online/TForm6.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    TForm6 formulaire(nullptr, ReglagesEnLigne{}, IdentiteProgramme{125, "poste", "Français"},
                      [](QWidget*, const QString&) {});
    formulaire.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&formulaire));
    QTest::qWait(300);
    formulaire.grab().save(sortie + QStringLiteral("/TForm6-vide.png"));
    formulaire.Memo1->setPlainText(QStringLiteral(
        "Bonjour,\nil serait utile de pouvoir exclure un dossier de la recherche.\nMerci !"));
    formulaire.Edit1->setText(QStringLiteral("utilisateur@exemple.org"));
    QTest::qWait(300);
    formulaire.grab().save(sortie + QStringLiteral("/TForm6-rempli.png"));
    return 0;
}
