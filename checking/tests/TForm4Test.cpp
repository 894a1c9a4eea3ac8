/*
 * Qt tests of TForm4, the non-modal mass-checking dialog, driven through its widgets on a
 * FixtureListe. They check its default texts and states, and how its check boxes enable their
 * fields. They check that Appliquer runs the rules asynchronously, with both windows disabled
 * until CochageTermine. They cover the folder tree and its limits, and whether the word texts go
 * to a FichierIni and back through TextesCochage.
 */
#include "checking/TForm4.h"

#include "checking/ArbreDossiersCochage.h"
#include "common/FichierIni.h"
#include "results/tests/FixtureListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <filesystem>

namespace {

// The main window as the dialog knows it: a window to disable during a run.
struct Fenetres {
    // Members are built in declaration order, so Liste must stay above Form4, which is built on
    // Liste.Liste.
    FixtureListe Liste;
    QWidget Principale;
    TForm4 Form4{Liste.Liste, &Principale};
};

// One character per row, in the order given: 'x' checked and '.' unchecked.
std::string Etats(const ListeResultats& liste, const std::vector<IdLigne>& lignes) {
    std::string etats;
    for (IdLigne ligne : lignes)
        etats += liste.Ligne(ligne).Coche ? 'x' : '.';
    return etats;
}

} // namespace

// QTEST_MAIN runs these private slots as test functions, each with its own Fenetres.
class TForm4Test : public QObject {
    Q_OBJECT
  private slots:
    void EtatInitial();
    void FormShowRemetLesMotsParDefaut();
    void GroupeConserverSelonLeMode();
    void ActivationDesZones();
    void AppliquerDesactiveLesFenetresPuisRestaure();
    void AppliquerSansRegleNeFaitRien();
    void DecocherTout();
    void ParDossierAvecLArbre();
    void ArbreLimiteAuxDossiersCherches();
    void TextesAllerRetour();
};

// By default the first tab is shown, no rule box is ticked, the word fields are disabled until
// their boxes are, and keeping one file with the oldest unchecked is on.
void TForm4Test::EtatInitial() {
    Fenetres f;
    TForm4& d = f.Form4;
    QCOMPARE(d.windowTitle(), QStringLiteral("Cochage"));
    QCOMPARE(d.minimumSize(), QSize(430, 372));
    QVERIFY(!d.isModal());
    QCOMPARE(d.PageControl1->count(), 2);
    QCOMPARE(d.PageControl1->currentIndex(), 0);
    QCOMPARE(d.PageControl1->tabText(0), QStringLiteral("Globale"));
    QCOMPARE(d.PageControl1->tabText(1), QStringLiteral("Par dossier"));
    QCOMPARE(d.CheckBox2->text(), QStringLiteral("tout les fichiers"));
    QCOMPARE(d.CheckBox3->text(),
             QStringLiteral("les fichiers contenant dans leur nom (Séparer par \";\") :"));
    QCOMPARE(d.CheckBox8->text(), d.CheckBox3->text());
    QVERIFY(!d.CheckBox2->isChecked() && !d.CheckBox3->isChecked() && !d.CheckBox8->isChecked());
    QCOMPARE(d.Edit4->text(), QStringLiteral("Copie;"));
    QCOMPARE(d.Edit5->text(), QStringLiteral("Original;"));
    QCOMPARE(d.Edit3->text(), QStringLiteral("Copie;"));
    QVERIFY(!d.Edit4->isEnabled() && !d.Edit5->isEnabled());
    QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("Cocher"));
    QCOMPARE(d.ComboBox1->itemText(1), QStringLiteral("Décocher"));
    QCOMPARE(d.Label2->text(), QStringLiteral("les fichiers contenus dans les dossiers :"));
    QCOMPARE(d.Label1->text(),
             QStringLiteral("Si tous les fichiers d'un même groupe sont cochés :"));
    QVERIFY(d.CheckBox1->isChecked());
    QCOMPARE(d.CheckBox1->text(), QStringLiteral("Laisser au moins un fichier non coché dans "
                                                 "chaque groupe (Conserver l'original)"));
    QVERIFY(d.RadioButton1->isChecked() && !d.RadioButton2->isChecked());
    QCOMPARE(d.RadioButton1->text(), QStringLiteral("Décocher le plus"));
    QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("ancien"));
    QCOMPARE(d.ComboBox2->itemText(1), QStringLiteral("récent"));
    QCOMPARE(d.Button3->text(), QStringLiteral("Appliquer"));
    QCOMPARE(d.Button5->text(), QStringLiteral("Décocher tout"));
    QCOMPARE(d.Button4->text(), QStringLiteral("Fermer"));
    QVERIFY(d.Arbre().Entrees().empty());
    // The tree is found by object name, so the name ShellTree1 must stay set.
    QCOMPARE(d.findChild<QTreeView*>(QStringLiteral("ShellTree1")), d.ShellTree1);
}

void TForm4Test::FormShowRemetLesMotsParDefaut() {
    Fenetres f;
    // Empty texts load as empty fields; showing the dialog puts the default words back.
    f.Form4.ChargerTextes({"", "", ""});
    QCOMPARE(f.Form4.Edit4->text(), QString());
    f.Form4.show();
    QCOMPARE(f.Form4.Edit4->text(), QStringLiteral("Copie;"));
    QCOMPARE(f.Form4.Edit5->text(), QStringLiteral("Original;"));
    QCOMPARE(f.Form4.Edit3->text(), QStringLiteral("Copie;"));
    // Closing only hides: texts typed stay for the next showing.
    f.Form4.Edit4->setText(QStringLiteral("Double;"));
    // Button4 only hides the dialog, so the texts typed survive to the next show.
    f.Form4.Button4->click();
    QVERIFY(!f.Form4.isVisible());
    f.Form4.show();
    QCOMPARE(f.Form4.Edit4->text(), QStringLiteral("Double;"));
}

void TForm4Test::GroupeConserverSelonLeMode() {
    Fenetres f;
    // GroupBox3 holds the keep-one-file rules. It is shown only in duplicates mode, and the mode
    // is read when the dialog is shown, hence the hide and show around the change.
    f.Form4.show();
    QVERIFY(f.Form4.GroupBox3->isVisible());
    f.Form4.hide();
    f.Liste.Etat.ModeDoublons = false;
    f.Form4.show();
    QVERIFY(!f.Form4.GroupBox3->isVisible());
}

void TForm4Test::ActivationDesZones() {
    Fenetres f;
    // Each word box enables its own field, and unticking CheckBox3 disables Edit4 again.
    f.Form4.CheckBox3->click();
    QVERIFY(f.Form4.Edit4->isEnabled());
    f.Form4.CheckBox8->click();
    QVERIFY(f.Form4.Edit5->isEnabled());
    f.Form4.CheckBox3->click();
    QVERIFY(!f.Form4.Edit4->isEnabled());
    // Unticking CheckBox1 disables the controls it governs but leaves the box itself enabled, so
    // it can be ticked again.
    f.Form4.CheckBox1->click();
    for (QWidget* controle :
         {static_cast<QWidget*>(f.Form4.Label1), static_cast<QWidget*>(f.Form4.Edit3),
          static_cast<QWidget*>(f.Form4.RadioButton1), static_cast<QWidget*>(f.Form4.RadioButton2),
          static_cast<QWidget*>(f.Form4.ComboBox2)})
        QVERIFY2(!controle->isEnabled(), qPrintable(controle->objectName()));
    QVERIFY(f.Form4.CheckBox1->isEnabled());
    f.Form4.CheckBox1->click();
    QVERIFY(f.Form4.Edit3->isEnabled() && f.Form4.ComboBox2->isEnabled());
}

void TForm4Test::AppliquerDesactiveLesFenetresPuisRestaure() {
    Fenetres f;
    const auto groupe1 = f.Liste.Groupe({{"/d/a.jpg", 1, 10}, {"/d/Copie de a.jpg", 1, 5}});
    const auto groupe2 = f.Liste.Groupe({{"/d/b.jpg", 1, 7}, {"/d/Copie b.jpg", 1, 9}});
    // Only the first row of group 2 starts checked; the word rule adds "Copie b.jpg" and fills the
    // group.
    f.Liste.Liste.DefinirCoche(groupe2[0], true);
    f.Form4.show();
    f.Form4.CheckBox3->click();
    // Index 1 is "récent", so the newest file of a full group is the one kept.
    f.Form4.ComboBox2->setCurrentIndex(1);
    QSignalSpy commencee(&f.Form4, &TForm4::ProgressionCommencee);
    QSignalSpy avancee(&f.Form4, &TForm4::ProgressionAvancee);
    QSignalSpy terminee(&f.Form4, &TForm4::ProgressionTerminee);
    QSignalSpy fin(&f.Form4, &TForm4::CochageTermine);

    f.Form4.Button3->click();
    // The run is still going just after the click, with both windows disabled; the states can only
    // be read once CochageTermine arrives.
    QVERIFY(f.Form4.CochageEnCours());
    QVERIFY(!f.Principale.isEnabled());
    QVERIFY(!f.Form4.isEnabled());
    QCOMPARE(commencee.count(), 1);
    QCOMPARE(commencee.at(0).at(0).toInt(), 100);
    // ProgressionCommencee's first argument is 100 and its second the row count, 4 here.
    QCOMPARE(commencee.at(0).at(1).toInt(), 4);
    QVERIFY(fin.wait(5000));

    QVERIFY(f.Principale.isEnabled());
    QVERIFY(f.Form4.isEnabled());
    QVERIFY(!f.Form4.CochageEnCours());
    QCOMPARE(terminee.count(), 1);
    QCOMPARE(avancee.last().at(0).toInt(), 4);
    // Group 1: only the copy is checked. Group 2: both are, and "récent"
    // keeps the newer file.
    QCOMPARE(Etats(f.Liste.Liste, groupe1), std::string(".x"));
    QCOMPARE(Etats(f.Liste.Liste, groupe2), std::string("x."));
    // The dialog keeps the words parsed from Edit4's "Copie;".
    QCOMPARE(f.Form4.MotsCocher, std::vector<std::string>{"Copie"});
}

void TForm4Test::AppliquerSansRegleNeFaitRien() {
    Fenetres f;
    const auto groupe = f.Liste.Groupe({{"/d/a", 1, 1}, {"/d/b", 1, 2}});
    f.Liste.Liste.DefinirCoche(groupe[0], true);
    f.Liste.Liste.DefinirCoche(groupe[1], true);
    QSignalSpy commencee(&f.Form4, &TForm4::ProgressionCommencee);
    // "Conserver l'original" alone, and "Par dossier" with nothing checked.
    f.Form4.Button3->click();
    f.Form4.PageControl1->setCurrentIndex(1);
    f.Form4.Button3->click();
    QCOMPARE(commencee.count(), 0);
    QVERIFY(!f.Form4.CochageEnCours());
    QVERIFY(f.Principale.isEnabled());
    QCOMPARE(Etats(f.Liste.Liste, groupe), std::string("xx"));

    Fenetres vide;
    QSignalSpy rien(&vide.Form4, &TForm4::ProgressionCommencee);
    // "tout les fichiers" on an empty list still starts nothing, since a list with no rows never
    // can.
    vide.Form4.CheckBox2->click();
    vide.Form4.Button3->click();
    QCOMPARE(rien.count(), 0);
}

void TForm4Test::DecocherTout() {
    Fenetres f;
    const auto lignes = f.Liste.Uniques({{"/d/a", 1}, {"/d/b", 1}, {"/d/c", 1}});
    for (IdLigne ligne : lignes)
        f.Liste.Liste.DefinirCoche(ligne, true);
    QSignalSpy commencee(&f.Form4, &TForm4::ProgressionCommencee);
    QSignalSpy avancee(&f.Form4, &TForm4::ProgressionAvancee);
    QSignalSpy terminee(&f.Form4, &TForm4::ProgressionTerminee);
    // Button5 finishes within the click: the states are read at once, with no wait on a signal.
    f.Form4.Button5->click();
    QCOMPARE(Etats(f.Liste.Liste, lignes), std::string("..."));
    // Here ProgressionCommencee gets 103 and the 3 rows.
    QCOMPARE(commencee.at(0).at(0).toInt(), 103);
    QCOMPARE(commencee.at(0).at(1).toInt(), 3);
    QCOMPARE(avancee.last().at(0).toInt(), 3);
    QCOMPARE(terminee.count(), 1);
    QVERIFY(f.Principale.isEnabled());
}

void TForm4Test::ParDossierAvecLArbre() {
    DossierTemporaire dossier;
    std::filesystem::create_directories(dossier.Chemin("a/sub"));
    std::filesystem::create_directories(dossier.Chemin("b"));
    Fenetres f;
    const auto lignes = f.Liste.Groupe({{dossier.Chemin("a/sub/x"), 1, 1},
                                        {dossier.Chemin("b/x"), 1, 2},
                                        {dossier.Chemin("a/x"), 1, 3}});
    // Searching the temporary folder with its subfolders puts a, a/sub and b in the tree.
    f.Liste.Etat.DossiersRecherches = {dossier.Chemin() + "/*"};
    f.Form4.ActualiserArbre(false);
    const QModelIndex a = f.Form4.Arbre().IndexDe(QString::fromStdString(dossier.Chemin("a")));
    QVERIFY(a.isValid());
    QVERIFY(f.Form4.Arbre().setData(a, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(f.Form4.Arbre().data(a, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(f.Form4.Arbre().Entrees(), std::vector<std::string>{dossier.Chemin("a") + "/*"});

    f.Form4.PageControl1->setCurrentIndex(1);
    QSignalSpy fin(&f.Form4, &TForm4::CochageTermine);
    f.Form4.Button3->click();
    QVERIFY(fin.wait(5000));
    // Both rows of /a are checked; the group is then fully checked but for
    // /b, so no file needs keeping.
    QCOMPARE(Etats(f.Liste.Liste, lignes), std::string("x.x"));

    // Index 1 of ComboBox1 is "Décocher": the same entry now unchecks the two rows of a, and b/x
    // was never checked.
    f.Form4.ComboBox1->setCurrentIndex(1);
    f.Form4.Button3->click();
    QVERIFY(fin.wait(5000));
    QCOMPARE(Etats(f.Liste.Liste, lignes), std::string("..."));
}

void TForm4Test::ArbreLimiteAuxDossiersCherches() {
    DossierTemporaire dossier;
    std::filesystem::create_directories(dossier.Chemin("a/.cache"));
    std::filesystem::create_directories(dossier.Chemin("a/sub"));
    std::filesystem::create_directories(dossier.Chemin("ab"));
    Fenetres f;
    ArbreDossiersCochage& arbre = f.Form4.Arbre();
    const auto index = [&](const char* nom) {
        return arbre.IndexDe(QString::fromStdString(dossier.Chemin(nom)));
    };
    // Only a and its subfolders were searched, so the sibling ab and the hidden folder a/.cache
    // are left out of the tree.
    f.Liste.Etat.DossiersRecherches = {dossier.Chemin("a") + "/*"};
    f.Form4.ActualiserArbre(false);
    QVERIFY(index("a").isValid());
    QVERIFY(index("a/sub").isValid());
    QVERIFY(!index("ab").isValid());
    QVERIFY(!index("a/.cache").isValid());
    // /usr is absent unless the temporary folder itself lies under /usr.
    QVERIFY(!arbre.IndexDe(QStringLiteral("/usr")).isValid() ||
            dossier.Chemin().starts_with("/usr/"));

    // An import shows the hidden folders, and a checked folder no longer
    // shown leaves the selection.
    QVERIFY(arbre.setData(index("a/sub"), Qt::Checked, Qt::CheckStateRole));
    f.Form4.ActualiserArbre(true);
    QVERIFY(index("a/.cache").isValid());
    // The checked a/sub is still shown after the import, so it stays the only entry.
    QCOMPARE(arbre.Entrees().size(), size_t{1});
    f.Liste.Etat.DossiersRecherches = {dossier.Chemin("ab") + "/"};
    // Searching ab alone hides a, and the entry for a/sub drops out with it.
    f.Form4.ActualiserArbre(false);
    QVERIFY(arbre.Entrees().empty());
    QVERIFY(index("ab").isValid());
    QVERIFY(!index("a").isValid());
}

void TForm4Test::TextesAllerRetour() {
    DossierTemporaire dossier;
    FichierIni options(dossier.Chemin("Option.ini"));
    Fenetres f;
    // A new settings file has no [Cochage] keys, so the default words load.
    f.Form4.ChargerTextes(TextesCochage::Lire(options));
    QCOMPARE(f.Form4.Edit4->text(), QStringLiteral("Copie;"));
    f.Form4.Edit4->setText(QStringLiteral("Copie ;Double;"));
    f.Form4.Edit5->setText(QStringLiteral("Orig\u00e9inal;"));
    f.Form4.Edit3->setText(QString());
    // Ecrire gives an empty optional when the write works.
    QVERIFY(!f.Form4.Textes().Ecrire(options));

    Fenetres suivante;
    suivante.Form4.ChargerTextes(TextesCochage::Lire(options));
    QCOMPARE(suivante.Form4.Edit4->text(), QStringLiteral("Copie ;Double;"));
    QCOMPARE(suivante.Form4.Edit5->text(), QStringLiteral("Orig\u00e9inal;"));
    // An empty text is written and read back as empty, and only the next show puts the default
    // words back.
    QCOMPARE(suivante.Form4.Edit3->text(), QString());
    suivante.Form4.show();
    QCOMPARE(suivante.Form4.Edit3->text(), QStringLiteral("Copie;"));
}

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TForm4Test)
#include "TForm4Test.moc"
