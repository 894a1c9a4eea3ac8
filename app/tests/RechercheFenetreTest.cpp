/*
 * Runs complete searches through the main window on folders built for each test, then checks what
 * the user would see: the memo's criteria lines, the summary tree, which actions are enabled, the
 * shown panel and the results tree. Each test creates its own ProgrammeTemporaire, which keeps
 * settings and collected messages per test. It writes data under that folder's donnees, opens the
 * window with the data folder as argument, starts with Lancer and waits with Terminee. Runs given
 * a result file as second argument search and write by themselves, then emit Fermee, which those
 * tests wait for instead.
 */
#include "ProgrammeTemporaire.h"
#include "app/BarreProgression.h"
#include "app/ModeleResultats.h"
#include "app/RadioGroup.h"
#include "app/SelectionDossiers.h"
#include "app/TForm5.h"
#include "common/FichierIni.h"
#include "common/FormaterNombre.h"
#include "common/FormaterTaille.h"
#include "common/Messages.h"
#include "common/ParametresRegionaux.h"
#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Text of message numero from the message table, so expected strings follow the active language.
QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}

// A folder of files with chosen contents inside the test's program folder.
std::string CreerDonnees(const ProgrammeTemporaire& programme,
                         const std::vector<std::pair<std::string, std::string>>& fichiers) {
    const std::string racine = programme.Dossier() + "donnees";
    for (const auto& [nom, contenu] : fichiers) {
        const std::string chemin = racine + "/" + nom;
        // Parent folders are made first, so names such as sous/b.txt work.
        QDir().mkpath(QFileInfo(QString::fromStdString(chemin)).path());
        programme.Ecrire(chemin, contenu);
    }
    return racine;
}

// a.txt and sous/b.txt share the 7-byte content bonjour and c.txt has 11 bytes: 3 files of 25
// bytes in all, and one group of 2 totalling 14 bytes.
const std::vector<std::pair<std::string, std::string>> kDeuxCopies = {
    {"a.txt", "bonjour"}, {"sous/b.txt", "bonjour"}, {"c.txt", "autre chose"}};

QStringList Lignes(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// The search is over once Button6 is enabled again and no longer shows the text of message 10.
bool Terminee(const TForm1& fenetre) {
    return Trouver<QPushButton>(fenetre, "Button6")->isEnabled() &&
           Trouver<QPushButton>(fenetre, "Button6")->text() != Texte(10);
}

// A cell of the summary tree ListView2, by top-level row and column.
QString CelluleResume(const TForm1& fenetre, int ligne, int colonne) {
    return Trouver<QTreeWidget>(fenetre, "ListView2")->topLevelItem(ligne)->text(colonne);
}

} // namespace

// Whole searches through the real window, on temporary folders.
class RechercheFenetreTest : public QObject {
    Q_OBJECT
  private slots:
    void rechercheDeDoublonsJusquAuxResultats();
    void ligneDesCriteres_data();
    void ligneDesCriteres();
    void protectionSansFiltreExclutExecutables();
    void protectionAvecInclusionNeFaitRien();
    void limiteDeComparaisonEtTailles();
    void aucunResultat();
    void annulation();
    void aucunDossier();
    void rechercheAutomatiqueEcritLaListe_data();
    void rechercheAutomatiqueEcritLaListe();
    void rechercheAutomatiqueSansResultatNEcritRien();
    void journalDeLaRecherche();
    void rechercheAutomatiqueLaisseDeCoteSesSorties();
    void exportEnEchecLeDit();
    void colonneDesDatesSelonLesFormats_data();
    void colonneDesDatesSelonLesFormats();
};

// Starts a search as the user does, with Button8 of the home view followed by the window's
// preparation step.
void Lancer(TForm1& fenetre) {
    fenetre.Accueil().Button8Click();
    fenetre.PreparerRecherche(1);
}

void RechercheFenetreTest::rechercheDeDoublonsJusquAuxResultats() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Lancer(*fenetre);
    // Right after the start, the progress panel shows, the report is enabled and a new search is
    // not.
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel1")->isVisibleTo(fenetre.get()));
    QVERIFY(Trouver<QAction>(*fenetre, "Rapport1")->isEnabled());
    QVERIFY(!Trouver<QAction>(*fenetre, "Nouvellerecherche1")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);

    // Memo lines: message 30, the search kind, the criteria, one line per option in use, a blank,
    // then the folders, ending with the final status.
    const QStringList lignes = Lignes(Trouver<QPlainTextEdit>(*fenetre, "Memo1"));
    QCOMPARE(lignes.value(0), Texte(30));
    QCOMPARE(lignes.value(1), Texte(32));
    QCOMPARE(lignes.value(2), QStringLiteral("   Le même contenu"));
    QCOMPARE(lignes.value(3), QStringLiteral("¤ Protéger les fichiers systèmes"));
    QCOMPARE(lignes.value(4), QString());
    QVERIFY2(lignes.value(5).endsWith(Texte(301)), qPrintable(lignes.value(5)));
    QVERIFY(lignes.last().endsWith(Texte(15)));
    QVERIFY(std::any_of(lignes.begin(), lignes.end(), [&](const QString& ligne) {
        return ligne.endsWith(Texte(320) + QString::fromStdString(donnees) + QStringLiteral("/*"));
    }));

    // Summary: 3 files of 25 bytes searched, then counts of 2 and 1 on the next rows, the two
    // copies and c.txt.
    QCOMPARE(CelluleResume(*fenetre, 0, 1),
             QString::fromStdString(FormaterNombre(3, "### ### ##0")));
    QCOMPARE(CelluleResume(*fenetre, 0, 2), QString::fromStdString(FormaterTaille(25)));
    QCOMPARE(CelluleResume(*fenetre, 1, 1),
             QString::fromStdString(FormaterNombre(2, "### ### ##0")));
    QCOMPARE(CelluleResume(*fenetre, 2, 1),
             QString::fromStdString(FormaterNombre(1, "### ### ##0")));
    QCOMPARE(Trouver<QLabel>(*fenetre, "Label25")->text(),
             Texte(54) + QString::fromStdString(FormaterNombre(1, "### ### ###")));
    // A finished search with results turns Button6 into the results action.
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(),
             Trouver<QAction>(*fenetre, "Rsultats1")->text());
    QVERIFY(Trouver<QAction>(*fenetre, "Rsultats1")->isEnabled());
    QVERIFY(Trouver<QPushButton>(*fenetre, "Button7")->isEnabled());
    QVERIFY(Trouver<QAction>(*fenetre, "Nouvellerecherche1")->isEnabled());
    QVERIFY(!Trouver<BarreProgression>(*fenetre, "ProgressBar1")->isVisibleTo(fenetre.get()));

    // Opening the results shows Panel3 and the Actions menu.
    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel3")->isVisibleTo(fenetre.get()));
    QVERIFY(Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());
    QAbstractItemModel* modele = Trouver<QTreeView>(*fenetre, "ListView1")->model();
    // Waited for, then checked: the results tree holds one group containing a.txt and sous/b.txt.
    QTRY_COMPARE(modele->rowCount(), 1);
    const QModelIndex groupe = modele->index(0, 0);
    QCOMPARE(modele->rowCount(groupe), 2);
    // Group headers span all columns and start expanded.
    QTRY_VERIFY(Trouver<QTreeView>(*fenetre, "ListView1")->isFirstColumnSpanned(0, QModelIndex()));
    QVERIFY(Trouver<QTreeView>(*fenetre, "ListView1")->isExpanded(groupe));
    // Header text: message 322, the count 2, message 323, then the 14-byte total.
    QCOMPARE(groupe.data().toString(), Texte(322) + QStringLiteral("2") + Texte(323) +
                                           QString::fromStdString(FormaterTaille(14)));

    // Going to a new search and back through Button7 keeps the earlier results.
    Trouver<QAction>(*fenetre, "Nouvellerecherche1")->trigger();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel10")->isVisibleTo(fenetre.get()));
    Trouver<QPushButton>(*fenetre, "Button7")->click();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel3")->isVisibleTo(fenetre.get()));
    QCOMPARE(modele->rowCount(modele->index(0, 0)), 2);
}

void RechercheFenetreTest::ligneDesCriteres_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("criteres");
    QTest::newRow("même nom") << 0 << 1 << "   Le même nom";
    QTest::newRow("autre, taille seule") << 0 << 2 << "   La même taille";
    QTest::newRow("uniques, contenu") << 1 << 0 << "   Un contenu unique";
}

void RechercheFenetreTest::ligneDesCriteres() {
    QFETCH(int, genre);
    QFETCH(int, type);
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Trouver<RadioGroup>(*fenetre, "RadioGroup1")->DefinirItemIndex(genre);
    Trouver<RadioGroup>(*fenetre, "RadioGroup2")->DefinirItemIndex(type);
    Trouver<QCheckBox>(*fenetre, "CheckBox10")->setChecked(false);
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    Lancer(*fenetre);
    const QStringList lignes = Lignes(Trouver<QPlainTextEdit>(*fenetre, "Memo1"));
    QCOMPARE(lignes.value(1), Texte(genre == 0 ? 32 : 36));
    QTEST(lignes.value(2), "criteres");
    QCOMPARE(lignes.value(3), QString());
    // Type 1 compares names; the other types compare sizes.
    QCOMPARE(fenetre->Session().Etat().MemeNom, type == 1);
    QCOMPARE(fenetre->Session().Etat().MemeTaille, type != 1);
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    if (genre == 1)
        QCOMPARE(CelluleResume(*fenetre, 2, 1),
                 QString::fromStdString(FormaterNombre(1, "### ### ##0")));
}

void RechercheFenetreTest::protectionSansFiltreExclutExecutables() {
    ProgrammeTemporaire programme;
    // Two identical .exe files and two .txt files of different sizes: only the executables could
    // pair.
    const std::string donnees = CreerDonnees(
        programme, {{"a.exe", "pareil"}, {"b.exe", "pareil"}, {"c.txt", "x"}, {"d.txt", "yz"}});
    auto fenetre = programme.Ouvrir({donnees});
    // An extra system folder entry; after the start the list holds only the data folder, while
    // DossiersExclus is filled.
    Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Ajouter("/usr/*");
    Lancer(*fenetre);
    // With no filter chosen, protection switches to excluding .dll and .exe.
    QVERIFY(Trouver<QRadioButton>(*fenetre, "RadioButton2")->isChecked());
    QCOMPARE(fenetre->Session().Etat().Extensions, (std::vector<std::string>{".dll", ".exe"}));
    QVERIFY(!fenetre->Session().Etat().FiltreInclusion);
    QCOMPARE(Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Entrees(),
             std::vector<std::string>{donnees + "/*"});
    QVERIFY(!fenetre->Session().Etat().DossiersExclus.empty());
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    // Executables are left out and the .txt files differ, so there is no result: message 55, and
    // Button6 offers a new search.
    QCOMPARE(Trouver<QLabel>(*fenetre, "Label25")->text(), Texte(55));
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(),
             Trouver<QAction>(*fenetre, "Nouvellerecherche1")->text());
}

void RechercheFenetreTest::protectionAvecInclusionNeFaitRien() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Trouver<QCheckBox>(*fenetre, "CheckBox2")->setChecked(true);
    // Mixed-case text: Extensions comes out lower-case in typed order, while the memo shows the
    // text as typed.
    Trouver<QLineEdit>(*fenetre, "Edit1")->setText(QStringLiteral(".TXT .Doc"));
    Lancer(*fenetre);
    QCOMPARE(fenetre->Session().Etat().Extensions, (std::vector<std::string>{".txt", ".doc"}));
    QVERIFY(fenetre->Session().Etat().FiltreInclusion);
    const QStringList lignes = Lignes(Trouver<QPlainTextEdit>(*fenetre, "Memo1"));
    QCOMPARE(lignes.value(3), Texte(34) + QStringLiteral(".TXT .Doc"));
    // No protection line follows the filter line, since an inclusion filter leaves protection out.
    QCOMPARE(lignes.value(4), QString());
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
}

void RechercheFenetreTest::limiteDeComparaisonEtTailles() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Trouver<QCheckBox>(*fenetre, "CheckBox1")->setChecked(false);
    // Content plus extension (type 2 with CheckBox6), a compare limit of 9 Ko, a minimum size of
    // 0, and a maximum whose field is empty.
    Trouver<RadioGroup>(*fenetre, "RadioGroup2")->DefinirItemIndex(2);
    Trouver<QCheckBox>(*fenetre, "CheckBox6")->setChecked(true);
    Trouver<QCheckBox>(*fenetre, "CheckBox7")->setChecked(true);
    Trouver<QLineEdit>(*fenetre, "Edit3")->setText(QStringLiteral("9"));
    Trouver<QCheckBox>(*fenetre, "CheckBox3")->setChecked(true);
    Trouver<QLineEdit>(*fenetre, "Edit2")->setText(QStringLiteral("0"));
    Trouver<QCheckBox>(*fenetre, "CheckBox12")->setChecked(true);
    Trouver<QLineEdit>(*fenetre, "Edit5")->clear();
    Lancer(*fenetre);
    // 9 Ko is 9 × 1000 = 9000 bytes; over 4096-byte blocks that gives 2, plus 1, so BlocsMax is 3.
    QCOMPARE(fenetre->Session().Etat().BlocsMax, int64_t{9 * 1000 / 4096 + 1});
    QCOMPARE(fenetre->Session().Etat().TailleMin, int64_t{0});
    // An empty maximum field gives -1.
    QCOMPARE(fenetre->Session().Etat().TailleMax, int64_t{-1});
    const QStringList lignes = Lignes(Trouver<QPlainTextEdit>(*fenetre, "Memo1"));
    QCOMPARE(lignes.value(2), QStringLiteral("   Le même contenu ET La même extension"));
    QCOMPARE(lignes.value(3), QStringLiteral("¤ Accélérer la recherche : comparer au maximum 9 Ko "
                                             "par fichier"));
    QCOMPARE(lignes.value(4), QStringLiteral("¤ Ignorer les fichiers inférieurs à 0") + Texte(51));
    QCOMPARE(lignes.value(5), QString());
    // The limit is saved in the settings when the search starts.
    QCOMPARE(FichierIni(programme.Options()).LireTexte("Analyse", "Ko compare", ""), "9");
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);

    Trouver<QPushButton>(*fenetre, "Button6")->click();
    // Clearing the field while the option stays ticked turns the limit off: BlocsMax -1 and
    // LimiterComparaison false.
    Trouver<QLineEdit>(*fenetre, "Edit3")->clear();
    Trouver<QAction>(*fenetre, "Nouvellerecherche1")->trigger();
    Lancer(*fenetre);
    QCOMPARE(fenetre->Session().Etat().BlocsMax, int64_t{-1});
    QVERIFY(!fenetre->Session().Etat().LimiterComparaison);
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
}

void RechercheFenetreTest::aucunResultat() {
    ProgrammeTemporaire programme;
    // Two 1-byte files with different contents: same size, but no duplicate.
    const std::string donnees = CreerDonnees(programme, {{"a", "1"}, {"b", "2"}});
    auto fenetre = programme.Ouvrir({donnees});
    Lancer(*fenetre);
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    QCOMPARE(Trouver<QLabel>(*fenetre, "Label25")->text(), Texte(55));
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(),
             Trouver<QAction>(*fenetre, "Nouvellerecherche1")->text());
    // With no result, the results action and Button7 stay off, and Button6 leads back to Panel2
    // without any message.
    QVERIFY(!Trouver<QAction>(*fenetre, "Rsultats1")->isEnabled());
    QVERIFY(!Trouver<QPushButton>(*fenetre, "Button7")->isEnabled());
    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel2")->isVisibleTo(fenetre.get()));
    QVERIFY(programme.Messages().isEmpty());
}

void RechercheFenetreTest::annulation() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Lancer(*fenetre);
    // Clicking Button6 during the search asks it to stop: the button is disabled at once, shows
    // message 17, and the stop flag takes the user value.
    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QVERIFY(!Trouver<QPushButton>(*fenetre, "Button6")->isEnabled());
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(), Texte(17));
    QCOMPARE(fenetre->Session().Etat().Arret.load(), ARRET_UTILISATEUR);
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    // The stopped search ends its memo with message 16 instead of 15.
    QVERIFY(Lignes(Trouver<QPlainTextEdit>(*fenetre, "Memo1")).last().endsWith(Texte(16)));
    QVERIFY(programme.Messages().isEmpty());
}

void RechercheFenetreTest::aucunDossier() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    // An empty folder list gives message 9; the window stays on Panel2 and does not close.
    Trouver<SelectionDossiers>(*fenetre, "ShellLink1")->Remplacer({});
    QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
    Lancer(*fenetre);
    QCOMPARE(programme.Messages(), QStringList{Texte(9)});
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel2")->isVisibleTo(fenetre.get()));
    QCOMPARE(fermee.count(), 0);

    ProgrammeTemporaire automatique;
    // An empty folder list in Dossier.ini, plus a result file argument that makes the run
    // automatic. The automatic start comes later from the event loop, so emptying the list after
    // opening still applies; it reports message 9 and closes.
    automatique.Ecrire(automatique.Dossiers(), "[Liste]\r\n");
    auto autre = automatique.Ouvrir({automatique.Dossier() + "liste.csv"});
    Trouver<SelectionDossiers>(*autre, "ShellLink1")->Remplacer({});
    QSignalSpy autreFermee(autre.get(), &TForm1::Fermee);
    QVERIFY(autreFermee.wait(20000));
    QCOMPARE(automatique.Messages(), QStringList{Texte(9)});
}

void RechercheFenetreTest::rechercheAutomatiqueEcritLaListe_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("debut");
    // The format follows the result file's extension whatever its case; debut is how each format's
    // file begins.
    QTest::newRow("csv") << "liste.CSV"
                         << "Pairfind - ";
    QTest::newRow("html") << "liste.html"
                          << "<html><head><title>Pairfind - ";
    QTest::newRow("ini") << "liste.ini"
                         << "[1]\r\n1=";
}

void RechercheFenetreTest::rechercheAutomatiqueEcritLaListe() {
    QFETCH(QString, fichier);
    QFETCH(QString, debut);
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    const std::string sortie = programme.Dossier() + "sortie/" + fichier.toStdString();
    QDir().mkpath(QString::fromStdString(programme.Dossier() + "sortie"));
    auto fenetre = programme.Ouvrir({donnees, sortie});
    // The second argument asks for the list to be written, and the run happens by itself.
    QVERIFY(fenetre->EnregistrementDemande);
    QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
    QVERIFY(fermee.wait(20000));
    QFile liste(QString::fromStdString(sortie));
    QVERIFY(liste.open(QIODevice::ReadOnly));
    const QByteArray contenu = liste.readAll();
    QVERIFY2(contenu.startsWith(debut.toUtf8()), contenu.left(80).constData());
    // Only the two copies are listed, since c.txt has no twin.
    QVERIFY(contenu.contains("a.txt"));
    QVERIFY(contenu.contains("b.txt"));
    QVERIFY(!contenu.contains("c.txt"));
    QVERIFY(programme.Messages().isEmpty());
    // The settings file is written even in an automatic run.
    QVERIFY(QFileInfo::exists(QString::fromStdString(programme.Options())));
}

void RechercheFenetreTest::rechercheAutomatiqueSansResultatNEcritRien() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, {{"a", "1"}, {"b", "2"}});
    const std::string sortie = programme.Dossier() + "liste.csv";
    // With no result, the existing file keeps its content.
    programme.Ecrire(sortie, "ancien");
    auto fenetre = programme.Ouvrir({donnees, sortie});
    QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
    QVERIFY(fermee.wait(20000));
    QFile liste(QString::fromStdString(sortie));
    QVERIFY(liste.open(QIODevice::ReadOnly));
    QCOMPARE(liste.readAll(), QByteArray("ancien"));
}

void RechercheFenetreTest::journalDeLaRecherche() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    const std::string sortie = programme.Dossier() + "r.ini";
    // Third argument log: the report is written beside the list as r.ini.log.txt.
    auto fenetre = programme.Ouvrir({donnees, sortie, "log"});
    QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
    QVERIFY(fermee.wait(20000));
    QFile journal(QString::fromStdString(sortie + ".log.txt"));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(journal.readAll());
    QVERIFY(texte.endsWith(QStringLiteral("\r\n")));
    // The final CRLF is cut before splitting, so the last element is the last line and not an
    // empty one; lines are then counted from the end.
    const QStringList lignes = texte.chopped(2).split(QStringLiteral("\r\n"));
    QCOMPARE(lignes.value(0), Texte(30));
    QCOMPARE(lignes.value(lignes.size() - 4), Texte(53));
    // Included in the search: 3 files totalling 25 bytes.
    QCOMPARE(lignes.value(lignes.size() - 3),
             QStringLiteral(" ¤ Inclus dans la recherche : ") +
                 QString::fromStdString(FormaterNombre(3, "### ### ##0")) + QStringLiteral(" (") +
                 QString::fromStdString(FormaterTaille(25)) + QStringLiteral(")"));
    QVERIFY(lignes.value(lignes.size() - 6).endsWith(Texte(15)));
    QVERIFY(QFileInfo::exists(QString::fromStdString(sortie)));
}

// The result file and its report, inside the searched folder, are about
// to be written over: the search leaves them out.
void RechercheFenetreTest::rechercheAutomatiqueLaisseDeCoteSesSorties() {
    ProgrammeTemporaire programme;
    // copie.ini and copie.txt repeat the old list and report contents, so searching the two
    // outputs would form extra groups.
    const std::string donnees = CreerDonnees(programme, {{"a.txt", "bonjour"},
                                                         {"sous/b.txt", "bonjour"},
                                                         {"r.ini", "ancienne liste"},
                                                         {"copie.ini", "ancienne liste"},
                                                         {"r.ini.log.txt", "ancien rapport"},
                                                         {"copie.txt", "ancien rapport"}});
    const std::string sortie = donnees + "/r.ini";
    auto fenetre = programme.Ouvrir({donnees, sortie, "log"});
    QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
    QVERIFY(fermee.wait(20000));
    // The output file and its report are excluded by path.
    QCOMPARE(fenetre->Session().Etat().FichiersExclus,
             (std::vector<std::string>{sortie, sortie + ".log.txt"}));
    QFile liste(QString::fromStdString(sortie));
    QVERIFY(liste.open(QIODevice::ReadOnly));
    const QByteArray contenu = liste.readAll();
    QVERIFY2(contenu.startsWith("[1]\r\n"), contenu.constData());
    // Two '=' signs mean one group of two entries, a.txt and b.txt; copie.ini and copie.txt found
    // no twin.
    QCOMPARE(contenu.count('='), 2);
    QVERIFY(contenu.contains(QByteArray::fromStdString(donnees + "/a.txt\r\n")));
    QVERIFY(contenu.contains(QByteArray::fromStdString(donnees + "/sous/b.txt\r\n")));
}

void RechercheFenetreTest::exportEnEchecLeDit() {
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Lancer(*fenetre);
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    // A folder that does not exist makes the export fail, with one message naming the path.
    const std::string impossible = programme.Dossier() + "absent/liste.csv";
    QVERIFY(!fenetre->ExporterVers(FormatListe::Csv, impossible));
    QCOMPARE(programme.Messages().size(), 1);
    QVERIFY(programme.Messages().front().contains(QString::fromStdString(impossible)));
    // Form5 is either not created yet or hidden during the failure.
    QVERIFY(Form5 == nullptr || !Form5->isVisible());
    const std::string possible = programme.Dossier() + "liste.html";
    // A writable path then succeeds, with Form5 existing but not shown.
    QVERIFY(fenetre->ExporterVers(FormatListe::Html, possible));
    QVERIFY(QFileInfo::exists(QString::fromStdString(possible)));
    QVERIFY(!Form5->isVisible());
}

// Date and time formats in Qt pattern syntax, from short numeric forms to full day and month
// names.
void RechercheFenetreTest::colonneDesDatesSelonLesFormats_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("heure");
    QTest::newRow("français") << "dd/MM/yyyy"
                              << "HH:mm:ss";
    QTest::newRow("C.UTF-8") << "d MMM yyyy"
                             << "HH:mm:ss";
    QTest::newRow("en_US") << "M/d/yy"
                           << "h:mm:ss AP";
    QTest::newRow("noms longs") << "dddd d MMMM yyyy"
                                << "HH:mm:ss";
}

void RechercheFenetreTest::colonneDesDatesSelonLesFormats() {
    QFETCH(QString, date);
    QFETCH(QString, heure);
    // The current regional settings are saved and set back at the end, because they apply to the
    // whole test program.
    const ParametresRegionaux avant = ParametresRegionaux::Courants();
    // Decimal separator ",", with this row's date and time formats.
    ParametresRegionaux::Definir({",", date.toStdString(), heure.toStdString()});
    ProgrammeTemporaire programme;
    const std::string donnees = CreerDonnees(programme, kDeuxCopies);
    auto fenetre = programme.Ouvrir({donnees});
    Lancer(*fenetre);
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    auto* liste = Trouver<QTreeView>(*fenetre, "ListView1");
    const QModelIndex ligne = liste->model()->index(0, 1, liste->model()->index(0, 0));
    const QString texte = ligne.data().toString();
    QVERIFY(!texte.isEmpty());
    // The date column must be wider than its text by more than 6 pixels, whichever format produced
    // the text.
    QVERIFY2(liste->columnWidth(1) > liste->fontMetrics().horizontalAdvance(texte) + 6,
             qPrintable(texte));
    ParametresRegionaux::Definir(avant);
}

QTEST_MAIN(RechercheFenetreTest)
#include "RechercheFenetreTest.moc"
