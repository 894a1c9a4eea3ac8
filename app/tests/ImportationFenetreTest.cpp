/*
 * Drives the main window's import of a file list from end to end under Qt Test. Each test builds a
 * temporary program folder with small data files and opens a window whose list dialog is replaced
 * by a callback. It then triggers Importer1 and, for runs that end, polls Terminee. Last it reads
 * the log with time stamps stripped, the summary label, button texts and the result model.
 * Cancelling and closing use a 300,000-line list so the import is still running when the user
 * acts.
 */
#include "ProgrammeTemporaire.h"
#include "app/BarreProgression.h"
#include "app/ImportationListe.h"
#include "common/FormaterNombre.h"
#include "common/Messages.h"
#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <fstream>

namespace {

// Looks the number up in the current message table, so expected texts follow the loaded language
// instead of being written out.
QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}

// An empty memo yields one empty string, not an empty list, which dialogueAnnuleNeFaitRien relies
// on.
QStringList Lignes(const TForm1& fenetre) {
    return Trouver<QPlainTextEdit>(fenetre, "Memo1")->toPlainText().split(QLatin1Char('\n'));
}

// The time stamp taken off the lines that carry one.
QStringList SansHeure(QStringList lignes) {
    // A stamp is recognised by colons at positions 2 and 5 of a line at least eight characters
    // long; those eight characters are dropped, so "12:34:56xyz" becomes "xyz" while a blank line
    // passes unchanged.
    for (QString& ligne : lignes)
        if (ligne.size() >= 8 && ligne[2] == QLatin1Char(':') && ligne[5] == QLatin1Char(':'))
            ligne.remove(0, 8);
    return lignes;
}

// The import counts as ended once Button6 is enabled and shows neither Texte(10), which it takes
// when an import starts, nor Texte(17), which it takes after being clicked during one.
bool Terminee(const TForm1& fenetre) {
    return Trouver<QPushButton>(fenetre, "Button6")->isEnabled() &&
           Trouver<QPushButton>(fenetre, "Button6")->text() != Texte(10) &&
           Trouver<QPushButton>(fenetre, "Button6")->text() != Texte(17);
}

} // namespace

class ImportationFenetreTest : public QObject {
    Q_OBJECT
  private slots:
    void importDeDoublonsJusquAuxResultats();
    void importDUniques();
    void listeIllisible();
    void annulationDUnLongImport();
    void dialogueAnnuleNeFaitRien();
    void fermetureDuranteUnImport();

  private:
    // Data files in the program folder, and a window whose open dialog
    // answers with `liste`.
    std::unique_ptr<TForm1> Ouvrir(const ProgrammeTemporaire& programme,
                                   std::optional<ListeAImporter> liste) {
        auto fenetre = programme.Ouvrir();
        // The lambda holds its own copy of the choice, so every call returns it; std::nullopt acts
        // as a dialog the user cancelled.
        fenetre->findChild<ImportationListe*>()->ChoisirListe = [liste] { return liste; };
        return fenetre;
    }

    // A row, then lines passed over without a word, long enough to read
    // that a cancel or a close made right after the start always comes first.
    std::string ListeLongue(const ProgrammeTemporaire& programme) {
        const std::string liste = programme.Dossier() + "longue.csv";
        std::ofstream sortie(liste, std::ios::binary);
        // The one real row points at the folder Donnees creates, so writing the list also writes
        // the data files.
        sortie << ",1,a,1,x," << Donnees(programme) << "\r\n";
        for (int i = 0; i < 300'000; ++i)
            sortie << ",Groupe,Nom,Taille,Date,Emplacement\r\n";
        return liste;
    }

    std::string Donnees(const ProgrammeTemporaire& programme) {
        const std::string dossier = programme.Dossier() + "donnees";
        QDir().mkpath(QString::fromStdString(dossier));
        // Each file holds "contenu " followed by its name, nine bytes, so two of them make the "18
        // Octets" expected in importDUniques.
        for (const char* nom : {"a", "b", "c"})
            programme.Ecrire(dossier + "/" + nom, std::string("contenu ") + nom);
        return dossier;
    }
};

// A header line, then group 1 with a and b and group 2 with c and a file that does not exist: only
// the absent file is reported, 3 files are counted, and the results hold two top-level rows.
void ImportationFenetreTest::importDeDoublonsJusquAuxResultats() {
    ProgrammeTemporaire programme;
    const std::string d = Donnees(programme);
    const std::string liste = programme.Dossier() + "liste.txt";
    programme.Ecrire(liste, ",Groupe,Nom\r\n,1,a,1,x," + d + "\r\n,1,b,1,x," + d + "\r\n,2,c,1,x," +
                                d + "\r\n,2,absent,1,x," + d + "\r\n");
    auto fenetre = Ouvrir(programme, ListeAImporter{liste, FormatImport::Csv});
    // Set beforehand so the check at the end shows that an import empties the searched folders.
    fenetre->Session().Etat().DossiersRecherches = {"/ailleurs/*"};
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    // While the import runs, Panel1 is shown, Panel10 and the summary tree are hidden, and the
    // Actions menu and new search are unavailable.
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel1")->isVisibleTo(fenetre.get()));
    QVERIFY(!Trouver<QWidget>(*fenetre, "Panel10")->isVisibleTo(fenetre.get()));
    QVERIFY(!Trouver<QTreeWidget>(*fenetre, "ListView2")->isVisibleTo(fenetre.get()));
    QVERIFY(!Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());
    QVERIFY(!Trouver<QAction>(*fenetre, "Nouvellerecherche1")->isEnabled());
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(), Texte(10));
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);

    // Once stamps are removed the log reads Texte(38), the list path, a blank, Texte(325), the
    // missing file with its full path, Texte(328), a blank and the count of 3.
    QCOMPARE(SansHeure(Lignes(*fenetre)),
             (QStringList{Texte(38), QString::fromStdString(liste), QString(), Texte(325),
                          Texte(326) + QString::fromStdString(d + "/absent"), Texte(328), QString(),
                          Texte(329) + QStringLiteral("3")}));
    QCOMPARE(Trouver<QLabel>(*fenetre, "Label25")->text(),
             Texte(54) + QString::fromStdString(FormaterNombre(2, "### ### ###")));
    // After a successful import Button6 takes the Rsultats1 text, and clicking it next opens the
    // results panel, Panel3.
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(),
             Trouver<QAction>(*fenetre, "Rsultats1")->text());
    QVERIFY(Trouver<QAction>(*fenetre, "Rsultats1")->isEnabled());
    QVERIFY(Trouver<QPushButton>(*fenetre, "Button7")->isEnabled());
    QVERIFY(Trouver<QAction>(*fenetre, "Nouvellerecherche1")->isEnabled());
    QVERIFY(!Trouver<BarreProgression>(*fenetre, "ProgressBar1")->isVisibleTo(fenetre.get()));
    QVERIFY(fenetre->Session().Etat().DossiersRecherches.empty());

    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel3")->isVisibleTo(fenetre.get()));
    QVERIFY(Trouver<QMenu>(*fenetre, "Actions1")->menuAction()->isVisible());
    QAbstractItemModel* modele = Trouver<QTreeView>(*fenetre, "ListView1")->model();
    // The model may fill after the click returns, hence the polling; the children of its two rows
    // add up to the 3 files counted in the log.
    QTRY_COMPARE(modele->rowCount(), 2);
    QCOMPARE(modele->rowCount(modele->index(0, 0)) + modele->rowCount(modele->index(1, 0)), 3);
    QVERIFY(programme.Messages().isEmpty());
}

// No header and no group column: both files exist, the label sums them as 2 files of 9 bytes each,
// duplicate mode stays off, and the results hold one top row carrying that same text over the two
// files.
void ImportationFenetreTest::importDUniques() {
    ProgrammeTemporaire programme;
    const std::string d = Donnees(programme);
    const std::string liste = programme.Dossier() + "liste.csv";
    programme.Ecrire(liste, ",a,1,x," + d + "\r\n,c,1,x," + d + "\r\n");
    auto fenetre = Ouvrir(programme, ListeAImporter{liste, FormatImport::Csv});
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    const QString entete = QStringLiteral("2") + Texte(324) + QStringLiteral("18 Octets");
    QCOMPARE(Trouver<QLabel>(*fenetre, "Label25")->text(), entete);
    QVERIFY(!fenetre->Session().Etat().ModeDoublons);
    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QAbstractItemModel* modele = Trouver<QTreeView>(*fenetre, "ListView1")->model();
    QTRY_COMPARE(modele->rowCount(), 1);
    QCOMPARE(modele->index(0, 0).data().toString(), entete);
    QCOMPARE(modele->rowCount(modele->index(0, 0)), 2);
}

// The list file is never created, so reading it fails; the bug report callback is replaced to
// record each step it receives, and exactly one call with step 1 is expected.
void ImportationFenetreTest::listeIllisible() {
    ProgrammeTemporaire programme;
    auto fenetre =
        Ouvrir(programme, ListeAImporter{programme.Dossier() + "absente.csv", FormatImport::Csv});
    std::vector<int32_t> rapports;
    fenetre->Session().Import().EnvoyerRapportBug = [&](int32_t etape) {
        rapports.push_back(etape);
    };
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    // mid(3) skips the Texte(38), path and blank lines that open the log in the first test.
    QCOMPARE(SansHeure(Lignes(*fenetre)).mid(3),
             (QStringList{Texte(325), Texte(12) + Texte(11) + QStringLiteral("B1"),
                          Texte(13) + QStringLiteral("1"), QString(),
                          Texte(329) + QStringLiteral("0")}));
    QCOMPARE(Trouver<QLabel>(*fenetre, "Label25")->text(), Texte(55));
    // With nothing imported Button6 offers a new search instead of results, and clicking it shows
    // Panel2.
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(),
             Trouver<QAction>(*fenetre, "Nouvellerecherche1")->text());
    QVERIFY(!Trouver<QAction>(*fenetre, "Rsultats1")->isEnabled());
    QVERIFY(!Trouver<QPushButton>(*fenetre, "Button7")->isEnabled());
    QCOMPARE(rapports, std::vector<int32_t>{1});
    // No information box after an import, unlike a search.
    QVERIFY(programme.Messages().isEmpty());
    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel2")->isVisibleTo(fenetre.get()));
}

// A second trigger while the long import runs must not reach the list choice, so the counter stays
// at 1. Clicking Button6 switches it to Texte(17); the run ends with Texte(24) as last log line, a
// user stop recorded and at most the one real row loaded.
void ImportationFenetreTest::annulationDUnLongImport() {
    ProgrammeTemporaire programme;
    const std::string liste = ListeLongue(programme);
    auto fenetre = Ouvrir(programme, ListeAImporter{liste, FormatImport::Csv});
    int choix = 0;
    fenetre->findChild<ImportationListe*>()->ChoisirListe = [&] {
        ++choix;
        return std::optional<ListeAImporter>(ListeAImporter{liste, FormatImport::Csv});
    };
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    // A second import while one runs is not even offered.
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    QCOMPARE(choix, 1);
    Trouver<QPushButton>(*fenetre, "Button6")->click();
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(), Texte(17));
    QTRY_VERIFY_WITH_TIMEOUT(Terminee(*fenetre), 20000);
    QCOMPARE(SansHeure(Lignes(*fenetre)).last(), Texte(24));
    QCOMPARE(fenetre->Session().Etat().Arret.load(), ARRET_UTILISATEUR);
    QVERIFY(fenetre->Session().Liste().NombreLignes() <= 1);
}

// A cancelled dialog leaves Panel10 in place and writes nothing to the log.
void ImportationFenetreTest::dialogueAnnuleNeFaitRien() {
    ProgrammeTemporaire programme;
    auto fenetre = Ouvrir(programme, std::nullopt);
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    QVERIFY(Trouver<QWidget>(*fenetre, "Panel10")->isVisibleTo(fenetre.get()));
    QVERIFY(Lignes(*fenetre) == QStringList{QString()});
}

void ImportationFenetreTest::fermetureDuranteUnImport() {
    ProgrammeTemporaire programme;
    auto fenetre = Ouvrir(programme, ListeAImporter{ListeLongue(programme), FormatImport::Csv});
    Trouver<QAction>(*fenetre, "Importer1")->trigger();
    // The close sets the stop reason at once, before any event runs; the short wait lets pending
    // events run before the log and Button6 are checked.
    fenetre->close();
    QCOMPARE(fenetre->Session().Etat().Arret.load(), ARRET_FERMETURE);
    QTest::qWait(50);
    // The end handler did nothing: no closing line.
    QVERIFY(!Lignes(*fenetre).last().endsWith(Texte(328)));
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button6")->text(), Texte(10));
    // Destroying the window explicitly keeps its teardown, after a close that interrupted an
    // import, inside this test.
    fenetre.reset();
}

QTEST_MAIN(ImportationFenetreTest)
#include "ImportationFenetreTest.moc"
