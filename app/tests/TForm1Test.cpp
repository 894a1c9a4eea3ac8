/*
 * Tests the main window, TForm1, by opening it through a ProgrammeTemporaire. The tests find
 * widgets by object name and check what they show, whether they are enabled and checked, their
 * captions and positions. Each test builds its own ProgrammeTemporaire and may first write an
 * options or folders INI with Ecrire. It then opens a window with Ouvrir, passing command-line
 * arguments when needed, and acts on the widgets. Results are read back from Messages(), which
 * lists the messages the window raised, and from the files left by EnregistrerOptions, Quitter1 or
 * closing. Data-driven tests pair a _data slot, which fills the rows, with the slot of the same
 * name, which fetches them.
 */
#include "ProgrammeTemporaire.h"
#include "app/ModeleArbreDossiers.h"
#include "app/RadioGroup.h"
#include "app/SelectionDossiers.h"
#include "app/TraductionQt.h"
#include "common/FichierIni.h"
#include "common/Messages.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <sys/stat.h>

namespace {

// Builds expected captions and messages from the Message catalogue by number, so the tests follow
// the catalogue instead of copying its texts.
QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}

} // namespace

// The main window's rules, navigation and settings, on the offscreen platform.
class TForm1Test : public QObject {
    Q_OBJECT
  private slots:
    void ouvreSurLAccueilAvecLesMenusDeDepart();
    void sansOptionIniLesValeursParDefaut();
    // QtTest calls each _data slot first, then runs its namesake once per row, and QFETCH or QTEST
    // read that row's columns.
    void indicesHorsBornes_data();
    void indicesHorsBornes();
    void protectionDecocheLesCaches();
    void accelerationSansContenuEstOubliee();
    void allerRetourDesModesDExtension();
    void modeExclusionJamaisEnregistreGardeLeTexte();
    void allerRetourDeTousLesReglages();
    void echecDEcritureSignaleUneFois();
    void saveSelectEffaceEtRecreeDossierIni();
    void dossiersRetenusDisparusDonnentLeProfil();
    void dossierEnLigneDeCommandeRemplaceLesRetenus();
    void validationDeSuivant_data();
    void validationDeSuivant();
    void legendesDuGenreDeRecherche();
    void reglesDesCasesACocher();
    void navigation();
    void centrerAccueil_data();
    void centrerAccueil();
    void arbreMasqueLesDossiersProteges();
    void arbreMontreLesCachesSelonCheckBox4();
    void cocherUnDossierRemplitLaSelection();
    void ligneDeCommande();
    void champsChiffresChargesSelonLeursRegles();
    void contenuChargeCocheLaTaille();
    void entreeActiveLeBoutonParDefaut();
    void dialoguesDeQtEnFrancais();
    void arbreNOuvreAucunFichierPourSesIcones();
};

// A fresh window shows only Panel10. The other three pages, the Actions1 menu and the
// Nouvellerecherche1, Rsultats1 and Rapport1 items start hidden or disabled, as does Button7.
void TForm1Test::ouvreSurLAccueilAvecLesMenusDeDepart() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel10")->isVisibleTo(fenetre.get()));
    for (QWidget* vue : {Trouver<QWidget>(*fenetre, "Panel2"), Trouver<QWidget>(*fenetre, "Panel1"),
                         Trouver<QWidget>(*fenetre, "Panel3")})
        QVERIFY(!vue->isVisibleTo(fenetre.get()));
    QVERIFY(!Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());
    QVERIFY(!Trouver<QAction>(*fenetre, "Nouvellerecherche1")->isEnabled());
    QVERIFY(!Trouver<QAction>(*fenetre, "Rsultats1")->isEnabled());
    QVERIFY(!Trouver<QAction>(*fenetre, "Rapport1")->isEnabled());
    QVERIFY(!Trouver<QPushButton>(*fenetre, "Button7")->isEnabled());
    // An item whose feature is not there yet is disabled, never silent.
    for (QAction* item : fenetre->menuBar()->findChildren<QAction*>())
        if (item->isEnabled() && item->menu() == nullptr && !item->isSeparator() &&
            item->objectName() != QStringLiteral("Corbeille") &&
            item->objectName() != QStringLiteral("Lang0"))
            QVERIFY2(item->property(TForm1::ProprieteRelie).toBool(),
                     qPrintable(item->objectName()));
    // Corbeille and Lang0, left out of the loop above, are checked on their own: Corbeille is
    // enabled and Lang0 is checked.
    QVERIFY(Trouver<QAction>(*fenetre, "Corbeille")->isEnabled());
    QVERIFY(!Trouver<QAction>(*fenetre, "Lesfichierscochs2")->isEnabled());
    QVERIFY(!Trouver<QAction>(*fenetre, "Laliste1")->isEnabled());
    QVERIFY(Trouver<QAction>(*fenetre, "Lang0")->isChecked());
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Pairfind - Recherche de fichiers"));
    // The expected minimum size is the window's own, not the central widget's; centrerAccueil uses
    // the same size as its smallest row.
    QCOMPARE(fenetre->minimumSize(), QSize(600, 508));
    QCOMPARE(Trouver<QAction>(*fenetre, "Exporterlaliste1")->text(),
             QStringLiteral("L'exporter (.csv | .html | .ini)"));
    // Opening with no options and no arguments must raise no message at all.
    QVERIFY(programme.Messages().isEmpty());
    // These widgets are not touched here but are looked up by name elsewhere, so a rename fails
    // here first with the missing name.
    for (const char* nom :
         {"CheckBox5", "Edit3", "ShellTree1", "ListView2", "Button6", "ListView1"})
        QVERIFY2(fenetre->findChild<QWidget*>(QString::fromLatin1(nom)) != nullptr, nom);
}

// With no options file every control loads its default. Opening alone must not create the file,
// which the last check shows.
void TForm1Test::sansOptionIniLesValeursParDefaut() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup1")->ItemIndex(), 0);
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->ItemIndex(), 0);
    QVERIFY(!Trouver<QGroupBox>(*fenetre, "GroupBox1")->isVisibleTo(fenetre.get()));
    // GroupBox1 appears only while RadioGroup2 is on index 2, so picking that index at run time
    // reveals it.
    Trouver<RadioGroup>(*fenetre, "RadioGroup2")->DefinirItemIndex(2);
    QVERIFY(Trouver<QGroupBox>(*fenetre, "GroupBox1")->isVisibleTo(fenetre.get()));
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox5")->isChecked());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox10")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox6")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox7")->isChecked());
    // CheckBox7 starts unchecked and disabled because CheckBox6 is unchecked;
    // reglesDesCasesACocher covers that link.
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox7")->isEnabled());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox1")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox4")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox3")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox12")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox2")->isChecked());
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit3")->text(), QStringLiteral("100"));
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit2")->text(), QStringLiteral("1000"));
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit5")->text(), QStringLiteral("10000"));
    // Corbeille is checked by default but SaveSelect is not; with no folders file there is nothing
    // to restore.
    QVERIFY(Trouver<QAction>(*fenetre, "Corbeille")->isChecked());
    QVERIFY(!Trouver<QAction>(*fenetre, "SaveSelect")->isChecked());
    QVERIFY(!Existe(programme.Options()));
}

// Each row gives the raw INI text for RechercheFichiersUniques and TypeRecherche and the indexes
// RadioGroup1 and RadioGroup2 must show. Values above range land on the top index (7 gives 1, 9
// gives 2), and negatives and non-numbers land on 0.
void TForm1Test::indicesHorsBornes_data() {
    QTest::addColumn<QString>("uniques");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("indexGenre");
    QTest::addColumn<int>("indexType");
    QTest::newRow("7 et 9") << "7"
                            << "9" << 1 << 2;
    QTest::newRow("-4 et 1") << "-4"
                             << "1" << 0 << 1;
    QTest::newRow("1 et -1") << "1"
                             << "-1" << 1 << 0;
    QTest::newRow("pas des nombres") << "oui"
                                     << "deux" << 0 << 0;
}

// The two keys go into [Analyse] with CRLF line ends before opening, so the indexes come only from
// the file.
void TForm1Test::indicesHorsBornes() {
    QFETCH(QString, uniques);
    QFETCH(QString, type);
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(),
                     "[Analyse]\r\nRechercheFichiersUniques=" + uniques.toStdString() +
                         "\r\nTypeRecherche=" + type.toStdString() + "\r\n");
    auto fenetre = programme.Ouvrir();
    QTEST(Trouver<RadioGroup>(*fenetre, "RadioGroup1")->ItemIndex(), "indexGenre");
    QTEST(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->ItemIndex(), "indexType");
    // GroupBox1's visibility and CheckBox5's caption must follow the index actually loaded, not
    // the raw value. For "7 et 9", RadioGroup2 shows 2, so GroupBox1 is visible, and RadioGroup1
    // shows 1, so CheckBox5 takes Texte(154).
    QCOMPARE(Trouver<QGroupBox>(*fenetre, "GroupBox1")->isVisibleTo(fenetre.get()),
             Trouver<RadioGroup>(*fenetre, "RadioGroup2")->ItemIndex() == 2);
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox5")->text(),
             Trouver<RadioGroup>(*fenetre, "RadioGroup1")->ItemIndex() == 1 ? Texte(154)
                                                                            : Texte(124));
}

// When the file turns on both system protection and hidden files, protection wins. CheckBox4 loads
// unchecked and disabled, and saving writes 0, so the conflicting 1 is not kept.
void TForm1Test::protectionDecocheLesCaches() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(), "[Filtre]\r\nProtéger les fichiers systèmes=1\r\n"
                                          "Inclure les fichiers et dossiers cachés=1\r\n");
    auto fenetre = programme.Ouvrir();
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox4")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox4")->isEnabled());
    fenetre->EnregistrerOptions();
    QCOMPARE(LireOption(programme.Options(), "Filtre", "Inclure les fichiers et dossiers cachés"),
             "0");
}

// Accelerer=1 without Contenu=1 is dropped at load: CheckBox7 and Edit3 are unchecked or disabled,
// and saving writes Accelerer back as 0.
void TForm1Test::accelerationSansContenuEstOubliee() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(), "[Analyse]\r\nAccelerer=1\r\nContenu=0\r\n");
    auto fenetre = programme.Ouvrir();
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox7")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox7")->isEnabled());
    QVERIFY(!Trouver<QLineEdit>(*fenetre, "Edit3")->isEnabled());
    fenetre->EnregistrerOptions();
    QCOMPARE(LireOption(programme.Options(), "Analyse", "Accelerer"), "0");

    // The same folder is reused with a new file. With Contenu=1 the acceleration stays, Edit3 is
    // enabled, and CheckBox5 is forced checked and locked.
    programme.Ecrire(programme.Options(), "[Analyse]\r\nAccelerer=1\r\nContenu=1\r\n");
    auto autre = programme.Ouvrir();
    QVERIFY(Trouver<QCheckBox>(*autre, "CheckBox7")->isChecked());
    QVERIFY(Trouver<QLineEdit>(*autre, "Edit3")->isEnabled());
    QVERIFY(Trouver<QCheckBox>(*autre, "CheckBox5")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*autre, "CheckBox5")->isEnabled());
}

// Edit1 keeps one list per mode, RadioButton1 for included extensions and RadioButton2 for
// excluded ones. Switching mode writes the current text under the mode being left, then shows the
// stored list of the mode being entered.
void TForm1Test::allerRetourDesModesDExtension() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    Trouver<QCheckBox>(*fenetre, "CheckBox2")->setChecked(true);
    Trouver<QLineEdit>(*fenetre, "Edit1")->setText(QStringLiteral(".jpg .png"));
    // Leaving RadioButton1 writes ".jpg .png" under Liste Extensions Incluses right away, which is
    // read from the file with no explicit save. No excluded list is stored yet, so Edit1 keeps its
    // text.
    Trouver<QRadioButton>(*fenetre, "RadioButton2")->click();
    QCOMPARE(LireOption(programme.Options(), "Filtre", "Liste Extensions Incluses"), ".jpg .png");
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral(".jpg .png"));
    Trouver<QLineEdit>(*fenetre, "Edit1")->setText(QStringLiteral(".tmp"));
    // Going back writes ".tmp" under Liste Extensions Excluses and brings back ".jpg .png".
    // Switching again shows ".tmp", so both lists survive in memory.
    Trouver<QRadioButton>(*fenetre, "RadioButton1")->click();
    QCOMPARE(LireOption(programme.Options(), "Filtre", "Liste Extensions Excluses"), ".tmp");
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral(".jpg .png"));
    Trouver<QRadioButton>(*fenetre, "RadioButton2")->click();
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral(".tmp"));

    // After a save and a reopen, RadioButton2 is still selected with its list, and the included
    // list can still be reached by switching.
    fenetre->EnregistrerOptions();
    auto relu = programme.Ouvrir();
    QVERIFY(Trouver<QRadioButton>(*relu, "RadioButton2")->isChecked());
    QCOMPARE(Trouver<QLineEdit>(*relu, "Edit1")->text(), QStringLiteral(".tmp"));
    Trouver<QRadioButton>(*relu, "RadioButton1")->click();
    QCOMPARE(Trouver<QLineEdit>(*relu, "Edit1")->text(), QStringLiteral(".jpg .png"));
}

// With no excluded list ever stored, entering RadioButton2's mode leaves Edit1's text as typed
// instead of clearing it.
void TForm1Test::modeExclusionJamaisEnregistreGardeLeTexte() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    Trouver<QLineEdit>(*fenetre, "Edit1")->setText(QStringLiteral(".doc"));
    Trouver<QRadioButton>(*fenetre, "RadioButton2")->click();
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral(".doc"));
}

// Moves every setting away from its default in one window, saves, and checks that a second window
// reads each one back. It also checks the enabled states that follow from the reloaded boxes, such
// as Edit1, Edit2 and Edit3.
void TForm1Test::allerRetourDeTousLesReglages() {
    ProgrammeTemporaire programme;
    {
        auto fenetre = programme.Ouvrir();
        Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
        Trouver<QCheckBox>(*fenetre, "CheckBox4")->setChecked(true);
        Trouver<QCheckBox>(*fenetre, "CheckBox2")->setChecked(true);
        Trouver<QCheckBox>(*fenetre, "CheckBox3")->setChecked(true);
        Trouver<QLineEdit>(*fenetre, "Edit2")->setText(QStringLiteral("5"));
        Trouver<QCheckBox>(*fenetre, "CheckBox12")->setChecked(true);
        // 123456789 is nine digits, the longest value Edit5 accepts (see
        // champsChiffresChargesSelonLeursRegles), so it round-trips unchanged.
        Trouver<QLineEdit>(*fenetre, "Edit5")->setText(QStringLiteral("123456789"));
        Trouver<RadioGroup>(*fenetre, "RadioGroup1")->DefinirItemIndex(1);
        Trouver<RadioGroup>(*fenetre, "RadioGroup2")->DefinirItemIndex(2);
        Trouver<QCheckBox>(*fenetre, "CheckBox6")->setChecked(true);
        Trouver<QCheckBox>(*fenetre, "CheckBox7")->setChecked(true);
        Trouver<QLineEdit>(*fenetre, "Edit3")->setText(QStringLiteral("42"));
        Trouver<QCheckBox>(*fenetre, "CheckBox8")->setChecked(true);
        Trouver<QCheckBox>(*fenetre, "CheckBox10")->setChecked(false);
        Trouver<QCheckBox>(*fenetre, "CheckBox11")->setChecked(true);
        Trouver<QAction>(*fenetre, "Corbeille")->setChecked(false);
        fenetre->EnregistrerOptions();
    }
    auto fenetre = programme.Ouvrir();
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox1")->isChecked());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox4")->isChecked());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox2")->isChecked());
    QVERIFY(Trouver<QLineEdit>(*fenetre, "Edit1")->isEnabled());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox3")->isChecked());
    QVERIFY(Trouver<QLineEdit>(*fenetre, "Edit2")->isEnabled());
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit2")->text(), QStringLiteral("5"));
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox12")->isChecked());
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit5")->text(), QStringLiteral("123456789"));
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup1")->ItemIndex(), 1);
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->ItemIndex(), 2);
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox6")->isChecked());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox7")->isChecked());
    QVERIFY(Trouver<QLineEdit>(*fenetre, "Edit3")->isEnabled());
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit3")->text(), QStringLiteral("42"));
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox8")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox10")->isChecked());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox11")->isChecked());
    QVERIFY(!Trouver<QAction>(*fenetre, "Corbeille")->isChecked());

    // The file layout is fixed as well as the values: the [Filtre] keys in this exact order, and
    // the three sections in the order Filtre, Analyse, Suppression.
    const std::vector<std::string> attendues = {"Protéger les fichiers systèmes",
                                                "Inclure les fichiers et dossiers cachés",
                                                "Filtrer les extensions",
                                                "Extensions Incluses",
                                                "Liste Extensions Incluses",
                                                "TailleMinActif",
                                                "TailleMin",
                                                "TailleMaxActif",
                                                "TailleMax"};
    QCOMPARE(FichierIni(programme.Options()).LireCles("Filtre"), attendues);
    QCOMPARE(FichierIni(programme.Options()).LireSections(),
             (std::vector<std::string>{"Filtre", "Analyse", "Suppression"}));
}

// A directory made at the options path makes the write fail. The save must report it with exactly
// one message that names the path.
void TForm1Test::echecDEcritureSignaleUneFois() {
    ProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(QString::fromStdString(programme.Options())));
    auto fenetre = programme.Ouvrir();
    fenetre->EnregistrerOptions();
    QCOMPARE(programme.Messages(),
             QStringList{QString::fromStdString("Unable to write to " + programme.Options())});
}

void TForm1Test::saveSelectEffaceEtRecreeDossierIni() {
    ProgrammeTemporaire programme;
    const std::string dossier = programme.Dossier() + "photos";
    QVERIFY(QDir().mkpath(QString::fromStdString(dossier)));
    programme.Ecrire(programme.Dossiers(), "[Liste]\r\n" + dossier + "/*=\r\n");
    auto fenetre = programme.Ouvrir();
    QVERIFY(Trouver<QAction>(*fenetre, "SaveSelect")->isChecked());
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             std::vector<std::string>{dossier + "/*"});

    // Triggering SaveSelect off, then on, deletes the folders file and does not recreate it at
    // once. The file comes back only at the next save, with the restored entry first and the one
    // added with Ajouter after it.
    Trouver<QAction>(*fenetre, "SaveSelect")->trigger();
    QVERIFY(!Existe(programme.Dossiers()));
    Trouver<QAction>(*fenetre, "SaveSelect")->trigger();
    QVERIFY(!Existe(programme.Dossiers()));
    Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Ajouter(programme.Dossier() + "*");
    fenetre->EnregistrerOptions();
    QCOMPARE(FichierIni(programme.Dossiers()).LireCles("Liste"),
             (std::vector<std::string>{dossier + "/*", programme.Dossier() + "*"}));
}

// Neither remembered folder exists (the parti folder is never created), so the selection falls
// back to the home folder in the form EntreeAvecSousDossiers gives.
void TForm1Test::dossiersRetenusDisparusDonnentLeProfil() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Dossiers(),
                     "[Liste]\r\n/nulle/part/*=\r\n" + programme.Dossier() + "parti/*=\r\n");
    auto fenetre = programme.Ouvrir();
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             std::vector<std::string>{
                 SelectionDossiers::EntreeAvecSousDossiers(QDir::homePath().toStdString())});
}

// A folder given on the command line replaces the remembered ones rather than joining them.
// Closing the window then writes only that folder back to the folders file.
void TForm1Test::dossierEnLigneDeCommandeRemplaceLesRetenus() {
    ProgrammeTemporaire programme;
    const std::string retenu = programme.Dossier() + "retenu";
    const std::string donne = programme.Dossier() + "donne";
    QVERIFY(QDir().mkpath(QString::fromStdString(retenu)));
    QVERIFY(QDir().mkpath(QString::fromStdString(donne)));
    programme.Ecrire(programme.Dossiers(), "[Liste]\r\n" + retenu + "/*=\r\n");
    auto fenetre = programme.Ouvrir({donne});
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             std::vector<std::string>{donne + "/*"});
    fenetre->close();
    QCOMPARE(FichierIni(programme.Dossiers()).LireCles("Liste"),
             std::vector<std::string>{donne + "/*"});
}

// Each row sets RadioGroup2's index and the five criterion boxes, and says whether Button8 moves
// on. Index 0 passes with nothing checked. Index 2 needs at least one criterion, and any single
// one is enough.
void TForm1Test::validationDeSuivant_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("contenu");
    QTest::addColumn<bool>("taille");
    QTest::addColumn<bool>("nom");
    QTest::addColumn<bool>("extension");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("passe");
    QTest::newRow("même contenu") << 0 << false << false << false << false << false << true;
    QTest::newRow("autre, rien") << 2 << false << false << false << false << false << false;
    QTest::newRow("autre, contenu seul") << 2 << true << false << false << false << false << true;
    QTest::newRow("autre, extension seule")
        << 2 << false << false << false << true << false << true;
    QTest::newRow("autre, nom seul") << 2 << false << false << true << false << false << true;
    QTest::newRow("autre, date seule") << 2 << false << false << false << false << true << true;
    QTest::newRow("autre, taille seule") << 2 << false << true << false << false << false << true;
}

void TForm1Test::validationDeSuivant() {
    QFETCH(int, type);
    QFETCH(bool, contenu);
    QFETCH(bool, taille);
    QFETCH(bool, nom);
    QFETCH(bool, extension);
    QFETCH(bool, date);
    QFETCH(bool, passe);
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    Trouver<RadioGroup>(*fenetre, "RadioGroup2")->DefinirItemIndex(type);
    // CheckBox6 is cleared before CheckBox5 is set, because while CheckBox6 is checked CheckBox5
    // stays forced on and the row's value for taille would be ignored.
    Trouver<QCheckBox>(*fenetre, "CheckBox6")->setChecked(false);
    Trouver<QCheckBox>(*fenetre, "CheckBox5")->setChecked(taille);
    Trouver<QCheckBox>(*fenetre, "CheckBox6")->setChecked(contenu);
    Trouver<QCheckBox>(*fenetre, "CheckBox8")->setChecked(nom);
    Trouver<QCheckBox>(*fenetre, "CheckBox10")->setChecked(extension);
    Trouver<QCheckBox>(*fenetre, "CheckBox11")->setChecked(date);
    // A real mouse click goes through the widget's event handling, unlike click(), which
    // navigation uses.
    QTest::mouseClick(Trouver<QPushButton>(*fenetre, "Button8"), Qt::LeftButton);
    // Passing shows Panel2 and hides Panel10. Failing stays on Panel10 and raises exactly one
    // message, Texte(6).
    QCOMPARE(Trouver<QWidget>(*fenetre, "Panel2")->isVisibleTo(fenetre.get()), passe);
    QCOMPARE(Trouver<QWidget>(*fenetre, "Panel10")->isVisibleTo(fenetre.get()), !passe);
    QCOMPARE(programme.Messages(), passe ? QStringList() : QStringList{Texte(6)});
}

// Changing RadioGroup1 swaps the captions of RadioGroup2, GroupBox1 and the criterion boxes. Index
// 1 uses catalogue entries 150 to 158 and index 0 brings back the first set, while RadioGroup2's
// third item keeps the same caption in both.
void TForm1Test::legendesDuGenreDeRecherche() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->Item(0)->text(),
             QStringLiteral("Le même contenu (Recommandé)"));
    Trouver<RadioGroup>(*fenetre, "RadioGroup1")->Item(1)->click();
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->Item(0)->text(), Texte(150));
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->Item(1)->text(), Texte(151));
    QCOMPARE(Trouver<QGroupBox>(*fenetre, "GroupBox1")->title(), Texte(153));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox5")->text(), Texte(154));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox6")->text(), Texte(155));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox8")->text(), Texte(156));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox10")->text(), Texte(157));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox11")->text(), Texte(158));
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->Item(2)->text(),
             QStringLiteral("Autre"));
    Trouver<RadioGroup>(*fenetre, "RadioGroup1")->Item(0)->click();
    QCOMPARE(Trouver<RadioGroup>(*fenetre, "RadioGroup2")->Item(0)->text(),
             QStringLiteral("Même contenu (Recommandé)"));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox11")->text(), Texte(128));
    QCOMPARE(Trouver<QCheckBox>(*fenetre, "CheckBox7")->text(),
             QStringLiteral("Accélérer la recherche : comparer au maximum"));
}

// Walks through each rule that ties one control's state to another's.
void TForm1Test::reglesDesCasesACocher() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    Trouver<QCheckBox>(*fenetre, "CheckBox6")->setChecked(true);
    Trouver<QCheckBox>(*fenetre, "CheckBox7")->setChecked(true);
    QVERIFY(Trouver<QLineEdit>(*fenetre, "Edit3")->isEnabled());
    QVERIFY(Trouver<QLabel>(*fenetre, "Label14")->isEnabled());
    // Unchecking CheckBox6 unchecks and disables CheckBox7, disables Edit3 and Label14, and leaves
    // CheckBox5 enabled.
    Trouver<QCheckBox>(*fenetre, "CheckBox6")->setChecked(false);
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox7")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox7")->isEnabled());
    QVERIFY(!Trouver<QLineEdit>(*fenetre, "Edit3")->isEnabled());
    QVERIFY(!Trouver<QLabel>(*fenetre, "Label14")->isEnabled());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox5")->isEnabled());

    // Checking CheckBox1 forces CheckBox4 off and disables it. Unchecking CheckBox1 enables
    // CheckBox4 again.
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    Trouver<QCheckBox>(*fenetre, "CheckBox4")->setChecked(true);
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(true);
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox4")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox4")->isEnabled());
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox4")->isEnabled());

    // Each size filter box enables its field and its unit label when checked, and disables both
    // when cleared.
    for (auto [caseFiltre, zone, unite] :
         {std::tuple{Trouver<QCheckBox>(*fenetre, "CheckBox3"),
                     Trouver<QLineEdit>(*fenetre, "Edit2"), Trouver<QLabel>(*fenetre, "Label4")},
          std::tuple{Trouver<QCheckBox>(*fenetre, "CheckBox12"),
                     Trouver<QLineEdit>(*fenetre, "Edit5"),
                     Trouver<QLabel>(*fenetre, "Label15")}}) {
        caseFiltre->setChecked(true);
        QVERIFY(zone->isEnabled() && unite->isEnabled());
        caseFiltre->setChecked(false);
        QVERIFY(!zone->isEnabled() && !unite->isEnabled());
    }
    // CheckBox2 enables the whole extension group: GroupBox2, Edit1, both radio buttons and
    // Label1.
    Trouver<QCheckBox>(*fenetre, "CheckBox2")->setChecked(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             Trouver<QGroupBox>(*fenetre, "GroupBox2"), Trouver<QLineEdit>(*fenetre, "Edit1"),
             Trouver<QRadioButton>(*fenetre, "RadioButton1"),
             Trouver<QRadioButton>(*fenetre, "RadioButton2"), Trouver<QLabel>(*fenetre, "Label1")})
        QVERIFY(controle->isEnabled());
    Trouver<QCheckBox>(*fenetre, "CheckBox2")->setChecked(false);
    QVERIFY(!Trouver<QLineEdit>(*fenetre, "Edit1")->isEnabled());

    Trouver<QCheckBox>(*fenetre, "CheckBox3")->setChecked(true);
    // The field is cleared first because it starts with the default 1000, and the keystrokes would
    // be added to it.
    Trouver<QLineEdit>(*fenetre, "Edit2")->clear();
    // Edit2 takes digits only and at most nine. Typing 12ab34567890 drops a and b, leaving
    // 1234567890, and the last 0 is refused, which leaves 123456789.
    QTest::keyClicks(Trouver<QLineEdit>(*fenetre, "Edit2"), QStringLiteral("12ab34567890"));
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit2")->text(), QStringLiteral("123456789"));

    // SpeedButton1 raises exactly one message, Texte(18).
    Trouver<QToolButton>(*fenetre, "SpeedButton1")->click();
    QCOMPARE(programme.Messages(), QStringList{Texte(18)});
}

void TForm1Test::navigation() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    // Returns true only when vue is the single visible page among the four, so each check also
    // proves the other pages are hidden.
    const auto visible = [&](QWidget* vue) {
        for (QWidget* autre :
             {Trouver<QWidget>(*fenetre, "Panel10"), Trouver<QWidget>(*fenetre, "Panel2"),
              Trouver<QWidget>(*fenetre, "Panel1"), Trouver<QWidget>(*fenetre, "Panel3")})
            if (autre->isVisibleTo(fenetre.get()) != (autre == vue))
                return false;
        return true;
    };
    // Button8 moves forward to Panel2 and Button4 moves back to Panel10.
    Trouver<QPushButton>(*fenetre, "Button8")->click();
    QVERIFY(visible(Trouver<QWidget>(*fenetre, "Panel2")));
    Trouver<QPushButton>(*fenetre, "Button4")->click();
    QVERIFY(visible(Trouver<QWidget>(*fenetre, "Panel10")));
    // The menu handlers are called directly. Actions1 is shown only while Panel3 is the page, and
    // it hides again on Panel1 and after a new search brings back Panel10.
    fenetre->Rsultats1Click();
    QVERIFY(visible(Trouver<QWidget>(*fenetre, "Panel3")));
    QVERIFY(Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());
    fenetre->Rapport1Click();
    QVERIFY(visible(Trouver<QWidget>(*fenetre, "Panel1")));
    QVERIFY(!Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());
    fenetre->Rsultats1Click();
    fenetre->Nouvellerecherche1Click();
    QVERIFY(visible(Trouver<QWidget>(*fenetre, "Panel10")));
    QVERIFY(!Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());

    // The window is shown first so that Quitter1 can be seen hiding it. Quitting must emit Fermee
    // exactly once and leave an options file behind.
    QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
    fenetre->show();
    Trouver<QAction>(*fenetre, "Quitter1")->trigger();
    QCOMPARE(fermee.count(), 1);
    QVERIFY(!fenetre->isVisible());
    QVERIFY(Existe(programme.Options()));
}

// The rows cover a large size, the window's minimum size, and a size in between.
void TForm1Test::centrerAccueil_data() {
    QTest::addColumn<QSize>("taille");
    QTest::newRow("grande") << QSize(1280, 800);
    QTest::newRow("minimale") << QSize(600, 508);
    QTest::newRow("juste assez haute") << QSize(900, 600);
}

// Positions are checked against the central widget's size, not the window's, so the menu bar is
// already left out.
void TForm1Test::centrerAccueil() {
    QFETCH(QSize, taille);
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    fenetre->resize(taille);
    fenetre->show();
    // Geometry is only final once the window is exposed, so the checks wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    const QWidget* zone = fenetre->centralWidget();
    const int largeur = zone->width();
    const int hauteur = zone->height();
    // Panel10 is centred horizontally at every height.
    QCOMPARE(Trouver<QWidget>(*fenetre, "Panel10")->x(), (largeur - 586) / 2);
    // When the spare height, hauteur - 454, is at least 62, Image1 shows above Panel10, with a
    // third of the rest above it. For hauteur 560 the spare is 106, hautLogo is (106 - 62) / 3 =
    // 14 and Panel10 sits at y 76. Otherwise Image1 hides and Panel10 is centred vertically: for
    // hauteur 500, y is 23.
    if (hauteur - 454 >= 62) {
        const int hautLogo = (hauteur - 454 - 62) / 3;
        QCOMPARE(Trouver<QLabel>(*fenetre, "Image1")->pos(),
                 QPoint(largeur / 2 - 586 / 2 - 2, hautLogo));
        QCOMPARE(Trouver<QWidget>(*fenetre, "Panel10")->y(), hautLogo + 62);
        QVERIFY(Trouver<QLabel>(*fenetre, "Image1")->isVisible());
    } else {
        QCOMPARE(Trouver<QWidget>(*fenetre, "Panel10")->y(), (hauteur - 454) / 2);
        QVERIFY(!Trouver<QLabel>(*fenetre, "Image1")->isVisible());
    }
    // Leaving the welcome page hides Image1, and Panel2 fills the whole central area.
    Trouver<QPushButton>(*fenetre, "Button8")->click();
    QVERIFY(!Trouver<QLabel>(*fenetre, "Image1")->isVisible());
    QCOMPARE(Trouver<QWidget>(*fenetre, "Panel2")->size(), zone->size());
}

// With CheckBox1 checked, the tree shows /tmp but hides /usr and /etc, and unchecking it brings
// them back. The QTRY_ checks retry because the file system model loads rows asynchronously.
void TForm1Test::arbreMasqueLesDossiersProteges() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    auto* modele =
        qobject_cast<ModeleArbreDossiers*>(Trouver<QTreeView>(*fenetre, "ShellTree1")->model());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox1")->isChecked());
    QTRY_VERIFY(modele->IndexDe(QStringLiteral("/tmp")).isValid());
    QVERIFY(!modele->IndexDe(QStringLiteral("/usr")).isValid());
    QVERIFY(!modele->IndexDe(QStringLiteral("/etc")).isValid());
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    QTRY_VERIFY(modele->IndexDe(QStringLiteral("/usr")).isValid());
    QVERIFY(modele->IndexDe(QStringLiteral("/etc")).isValid());
}

void TForm1Test::arbreMontreLesCachesSelonCheckBox4() {
    ProgrammeTemporaire programme;
    // Dossier() ends with a separator, as the concatenations elsewhere show, so chopped(1) removes
    // it to get the plain folder path the model indexes.
    const QString parent = QString::fromStdString(programme.Dossier()).chopped(1);
    QVERIFY(QDir().mkpath(parent + QStringLiteral("/.cache")));
    QVERIFY(QDir().mkpath(parent + QStringLiteral("/visible")));
    auto fenetre = programme.Ouvrir();
    auto* modele =
        qobject_cast<ModeleArbreDossiers*>(Trouver<QTreeView>(*fenetre, "ShellTree1")->model());
    // CheckBox1 is cleared first because, while it is checked, CheckBox4 stays disabled.
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    // Asking the model for a path would show it whatever the filter: the
    // folder's children are read as the tree shows them.
    const auto enfants = [&] {
        const QModelIndex index = modele->IndexDe(parent);
        // fetchMore starts listing the folder, and the QTRY_COMPARE calls below keep calling
        // enfants until the rows arrive.
        if (modele->canFetchMore(index))
            modele->fetchMore(index);
        QStringList noms;
        for (int ligne = 0; ligne < modele->rowCount(index); ++ligne)
            noms << modele->index(ligne, 0, index).data().toString();
        // Sorting makes the comparison independent of the order the rows are listed in.
        noms.sort();
        return noms;
    };
    // The dot-named folder stays out of the list until CheckBox4 is checked, and it leaves again
    // when CheckBox4 is cleared.
    QTRY_COMPARE(enfants(), QStringList{QStringLiteral("visible")});
    Trouver<QCheckBox>(*fenetre, "CheckBox4")->setChecked(true);
    QTRY_COMPARE(enfants(), (QStringList{QStringLiteral(".cache"), QStringLiteral("visible")}));
    Trouver<QCheckBox>(*fenetre, "CheckBox4")->setChecked(false);
    QTRY_COMPARE(enfants(), QStringList{QStringLiteral("visible")});
}

void TForm1Test::cocherUnDossierRemplitLaSelection() {
    ProgrammeTemporaire programme;
    const QString dossier = QString::fromStdString(programme.Dossier() + "a");
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/b")));
    // The folder given on the command line starts checked in the tree. Its ancestor / shows as
    // partially checked because only part of what is below it is selected.
    auto fenetre = programme.Ouvrir({programme.Dossier()});
    auto* modele =
        qobject_cast<ModeleArbreDossiers*>(Trouver<QTreeView>(*fenetre, "ShellTree1")->model());
    QTRY_VERIFY(modele->IndexDe(dossier).isValid());
    const QString racine = QString::fromStdString(programme.Dossier()).chopped(1);
    QCOMPARE(modele->IndexDe(racine).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(modele->IndexDe(QStringLiteral("/")).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             Qt::PartiallyChecked);
    // Checking a subfolder adds its entry after the existing one. Unchecking the root then removes
    // the root's entry and keeps the subfolder's.
    QVERIFY(modele->setData(modele->IndexDe(dossier), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             (std::vector<std::string>{programme.Dossier() + "*", dossier.toStdString() + "/*"}));
    QVERIFY(modele->setData(modele->IndexDe(racine), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             std::vector<std::string>{dossier.toStdString() + "/*"});
}

void TForm1Test::ligneDeCommande() {
    ProgrammeTemporaire programme;
    const std::string dossierCsv = programme.Dossier() + "vrai.csv";
    QVERIFY(QDir().mkpath(QString::fromStdString(dossierCsv)));
    // A directory is taken as a folder even though its name ends in .csv, and becomes the only
    // selection. LOG sets JournalDemande, and r.ini sets EnregistrementDemande with its path under
    // Dossier(). liste.htm and UninstallPairfind each raise one Invalid parameter message, in
    // argument order.
    auto fenetre = programme.Ouvrir(
        {dossierCsv, "/out/Liste.CSV", "liste.htm", "LOG", "r.ini", "UninstallPairfind"});
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             std::vector<std::string>{dossierCsv + "/*"});
    QVERIFY(fenetre->EnregistrementDemande);
    QCOMPARE(fenetre->FichierEnregistrement, programme.Dossier() + "r.ini");
    QVERIFY(fenetre->JournalDemande);
    QCOMPARE(programme.Messages(),
             (QStringList{QStringLiteral("Invalid parameter :\nliste.htm"),
                          QStringLiteral("Invalid parameter :\nUninstallPairfind")}));
    // Rejected arguments do not stop the window from being shown at launch.
    QVERIFY(fenetre->AfficherAuLancement());

    ProgrammeTemporaire cache;
    // A second program checks the argument hidden on its own. It raises exactly one message,
    // Texte(19), and the window is still to be shown.
    auto sansFichier = cache.Ouvrir({"hidden"});
    QCOMPARE(cache.Messages(), QStringList{Texte(19)});
    QVERIFY(sansFichier->AfficherAuLancement());
}

// Each number field is loaded by its own input rule. A non-numeric TailleMin loads empty, and an
// overlong TailleMax keeps its first nine digits, 123456789. A Ko compare of -5 loads as 5. Saving
// writes these loaded values, not the raw file text.
void TForm1Test::champsChiffresChargesSelonLeursRegles() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(),
                     "[Filtre]\r\nTailleMin=abc\r\nTailleMax=12345678901234\r\n"
                     "[Analyse]\r\nKo compare=-5\r\n");
    auto fenetre = programme.Ouvrir();
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit2")->text(), QString());
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit5")->text(), QStringLiteral("123456789"));
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit3")->text(), QStringLiteral("5"));
    fenetre->EnregistrerOptions();
    QCOMPARE(LireOption(programme.Options(), "Filtre", "TailleMin"), "");
    QCOMPARE(LireOption(programme.Options(), "Filtre", "TailleMax"), "123456789");
    QCOMPARE(LireOption(programme.Options(), "Analyse", "Ko compare"), "5");
}

// Contenu=1 forces CheckBox5 checked and locked, even though the file says Taille=0.
void TForm1Test::contenuChargeCocheLaTaille() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(),
                     "[Analyse]\r\nTypeRecherche=2\r\nTaille=0\r\nContenu=1\r\n");
    auto fenetre = programme.Ouvrir();
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox6")->isChecked());
    QVERIFY(Trouver<QCheckBox>(*fenetre, "CheckBox5")->isChecked());
    QVERIFY(!Trouver<QCheckBox>(*fenetre, "CheckBox5")->isEnabled());
}

// Button8 and Button1 are both default buttons, each for its own page. Return on a checkbox of the
// welcome page runs Button8 and shows Panel2.
void TForm1Test::entreeActiveLeBoutonParDefaut() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    QVERIFY(Trouver<QPushButton>(*fenetre, "Button8")->isDefault());
    QVERIFY(Trouver<QPushButton>(*fenetre, "Button1")->isDefault());
    QTest::keyClick(Trouver<QCheckBox>(*fenetre, "CheckBox10"), Qt::Key_Return);
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel2")->isVisible());
    auto* dossiers = Trouver<SelectionDossiers>(*fenetre, "ShellLink1");
    // With the selection emptied, Enter in Edit2 on Panel2 starts the next step and raises exactly
    // one message, Texte(9).
    dossiers->Remplacer({});
    QTest::keyClick(Trouver<QLineEdit>(*fenetre, "Edit2"), Qt::Key_Enter);
    QCOMPARE(programme.Messages(), QStringList{Texte(9)});
}

// TraduireQt(false) installs Qt's French translations, so a standard text such as &Yes comes out
// as &Oui. The first translator is removed before TraduireQt(true) runs, so the second check sees
// the text untranslated while the call still returns true.
void TForm1Test::dialoguesDeQtEnFrancais() {
    QTranslator traduction;
    QVERIFY(TraduireQt(traduction, false));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
    QCoreApplication::removeTranslator(&traduction);
    QTranslator aucune;
    QVERIFY(TraduireQt(aucune, true));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

void TForm1Test::arbreNOuvreAucunFichierPourSesIcones() {
    ProgrammeTemporaire programme;
    const QString dossier = QString::fromStdString(programme.Dossier() + "tube");
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/sous")));
    // Opening a FIFO with no writer blocks: reading it for an icon would hang.
    QVERIFY(::mkfifo(QFile::encodeName(dossier + QStringLiteral("/fifo.txt")).constData(), 0600) ==
            0);
    // CheckBox1 is cleared so no filtering hides the folder, and QTRY_VERIFY waits until the
    // subfolder is listed.
    auto fenetre = programme.Ouvrir({programme.Dossier()});
    auto* modele =
        qobject_cast<ModeleArbreDossiers*>(Trouver<QTreeView>(*fenetre, "ShellTree1")->model());
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    QTRY_VERIFY(modele->IndexDe(dossier + QStringLiteral("/sous")).isValid());
    // The source model gives the FIFO a non-null icon and the generic File type, and the subfolder
    // gets its decoration too. Reaching these checks without hanging shows the icons came without
    // opening the FIFO.
    QFileSystemModel& systeme = modele->Source();
    const QModelIndex fifo = systeme.index(dossier + QStringLiteral("/fifo.txt"));
    QVERIFY(!systeme.fileIcon(fifo).isNull());
    QCOMPARE(systeme.type(fifo), QStringLiteral("File"));
    QVERIFY(!modele->IndexDe(dossier + QStringLiteral("/sous")).data(Qt::DecorationRole).isNull());
}

// QTEST_MAIN creates the application object and runs every private slot in order. The moc include
// supplies the meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
