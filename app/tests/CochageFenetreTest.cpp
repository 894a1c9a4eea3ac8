/*
 * Tests the mass-checking dialog TForm4 as CreerForm4 attaches it to a main window opened over a
 * temporary program folder. Remplir fills the window's session with duplicate groups directly,
 * without a search, and returns the row ids in order. The tests then drive the dialog's buttons
 * and check the rows' Coche states, the results view, the progress window Form5 and the words read
 * from and written to Option.ini. A run starts on Button3 and reports its end through the
 * CochageTermine signal, so tests that need its result wait on that signal.
 */
#include "ProgrammeTemporaire.h"
#include "app/LiaisonCochage.h"
#include "app/TForm5.h"
#include "app/VueResultats.h"
#include "checking/TForm4.h"
#include "common/FichierIni.h"
#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

#include <QComboBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A duplicates result in the window's session: groups of (name, date).
std::vector<IdLigne>
Remplir(TForm1& fenetre, const std::vector<std::vector<std::pair<std::string, int32_t>>>& groupes) {
    EtatRecherche& etat = fenetre.Session().Etat();
    ListeResultats& liste = fenetre.Session().Liste();
    std::vector<IdLigne> lignes;
    for (const auto& groupe : groupes) {
        // Each group gets a new entry in the state; g is its index, the last one.
        etat.Groupes.Ajouter(uint64_t{0});
        const int32_t g = etat.NombreGroupes() - 1;
        for (const auto& [nom, date] : groupe) {
            // Every file goes under /d/ with the same second argument 1 and its own date, so only
            // names and dates tell the rows apart; its index is the last in the file table.
            etat.AjouterFichier("/d/" + nom, 1, date);
            const auto fichier = static_cast<int32_t>(etat.Fichiers.Taille() - 1);
            lignes.push_back(liste.AjouterLigne(fichier, g));
            // The row is recorded both in the list and in its group, so the list and the state
            // agree on membership.
            etat.Groupes[static_cast<size_t>(g)].Lignes.push_back(lignes.back());
        }
    }
    // AfficherGroupes is called once, after all rows are in.
    liste.AfficherGroupes();
    return lignes;
}

} // namespace

// The mass-checking dialog inside the program: created hidden with the main
// window, shown by its menu item, disabling both windows while it runs, and
// its words kept in Option.ini.
class CochageFenetreTest : public QObject {
    Q_OBJECT
  private slots:
    void creeCacheAvecLesMotsEnregistres();
    void unPassageDesactiveLesFenetresEtMontreLaProgression();
    void fermetureEnregistreLesMots();
    void changementDeLangueNEnregistreRien();
    void fenetreDetruitePendantUnPassage();
};

void CochageFenetreTest::creeCacheAvecLesMotsEnregistres() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(), "[Cochage]\r\nCocher=Double;\r\nPriorite=\r\n");
    auto fenetre = programme.Ouvrir();
    TForm4* form4 = CreerForm4(*fenetre);
    QCOMPARE(fenetre->Form4(), form4);
    QCOMPARE(form4->parentWidget(), fenetre.get());
    QVERIFY(!form4->isVisible());
    // The saved Cocher fills Edit4; Decocher is absent from the file, so Edit5 shows "Original;".
    QCOMPARE(form4->Edit4->text(), QStringLiteral("Double;"));
    QCOMPARE(form4->Edit5->text(), QStringLiteral("Original;"));
    // Edit3 comes from the empty Priorite and stays empty until the menu item shows the dialog,
    // which then shows "Copie;".
    QCOMPARE(form4->Edit3->text(), QString());

    fenetre->show();
    fenetre->Menus().Cochage2->trigger();
    QVERIFY(form4->isVisible());
    QVERIFY(!form4->isModal());
    QCOMPARE(form4->Edit3->text(), QStringLiteral("Copie;"));
    // The main window's controls of the same names stay the ones its
    // settings are read from and written to.
    QCOMPARE(Trouver<QLineEdit>(*fenetre, "Edit5")->parentWidget()->window(), fenetre.get());
}

void CochageFenetreTest::unPassageDesactiveLesFenetresEtMontreLaProgression() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    TForm4* form4 = CreerForm4(*fenetre);
    // Two groups: a.jpg (date 10) with its copy (date 5), then b.jpg (7), c.jpg (9) and Copie
    // c.jpg (9). That makes five rows, hence a progress maximum of 5.
    const auto lignes = Remplir(*fenetre, {{{"a.jpg", 10}, {"Copie de a.jpg", 5}},
                                           {{"b.jpg", 7}, {"c.jpg", 9}, {"Copie c.jpg", 9}}});
    fenetre->show();
    fenetre->Rsultats1Click();
    QTreeView* vue = fenetre->Resultats().ListView1;
    vue->expandAll();
    // The current row is the first child of the second group; it is kept as a persistent index to
    // check that it survives the run.
    vue->setCurrentIndex(vue->model()->index(0, 0, vue->model()->index(1, 0)));
    const QPersistentModelIndex courant(vue->currentIndex());
    fenetre->Menus().Cochage2->trigger();
    form4->CheckBox2->click();
    form4->ComboBox2->setCurrentIndex(1);
    QSignalSpy fin(form4, &TForm4::CochageTermine);

    // Once Button3 is clicked, both windows are disabled and only Form5 stays enabled until
    // CochageTermine arrives, within 5 s at most.
    form4->Button3->click();
    QVERIFY(!fenetre->isEnabled());
    QVERIFY(!form4->isEnabled());
    QVERIFY(Form5 != nullptr);
    QCOMPARE(Form5->Label1->text(), QStringLiteral("Cochage des fichiers"));
    QCOMPARE(Form5->ProgressBar1->maximum(), 5);
    QVERIFY(Form5->isEnabled());
    QVERIFY(fin.wait(5000));

    QVERIFY(fenetre->isEnabled());
    QVERIFY(form4->isEnabled());
    QVERIFY(!Form5->isVisible());
    QCOMPARE(Form5->Position(), 5);
    const ListeResultats& liste = fenetre->Session().Liste();
    std::string etats;
    for (IdLigne ligne : lignes)
        etats += liste.Ligne(ligne).Coche ? 'x' : '.';
    // "récent": the newest of each group stays, the later one among equals.
    QCOMPARE(etats, std::string(".xxx."));
    // The view shows the new states with its groups and current row kept.
    QVERIFY(vue->isExpanded(vue->model()->index(0, 0)));
    QVERIFY(vue->isExpanded(vue->model()->index(1, 0)));
    QCOMPARE(vue->currentIndex(), QModelIndex(courant));
    QCOMPARE(vue->model()->index(0, 0, vue->model()->index(0, 0)).data(Qt::CheckStateRole),
             QVariant(Qt::Checked));

    // Button5 unchecks every row. By the time the click returns, the label and position already
    // show a finished run and the main window is enabled again, so no wait is needed.
    form4->Button5->click();
    QCOMPARE(Form5->Label1->text(), QStringLiteral("Décochage des fichiers"));
    QCOMPARE(Form5->Position(), 5);
    QVERIFY(fenetre->isEnabled());
    for (IdLigne ligne : lignes)
        QVERIFY(!liste.Ligne(ligne).Coche);
}

void CochageFenetreTest::fermetureEnregistreLesMots() {
    ProgrammeTemporaire programme;
    {
        auto fenetre = programme.Ouvrir();
        TForm4* form4 = CreerForm4(*fenetre);
        form4->Edit4->setText(QStringLiteral("Copie ;Double;"));
        form4->Edit5->setText(QString());
        // Closing the main window saves the dialog's words; the window is destroyed at the end of
        // this scope, before Option.ini is read.
        fenetre->close();
    }
    QCOMPARE(LireOption(programme.Options(), "Cochage", "Cocher"), std::string("Copie ;Double;"));
    QCOMPARE(LireOption(programme.Options(), "Cochage", "Decocher"), std::string());
    // Priorite was never typed, so the default "Copie;" is what gets written.
    QCOMPARE(LireOption(programme.Options(), "Cochage", "Priorite"), std::string("Copie;"));
    // The main window's own Edit5 and CheckBox1 were saved, not the dialog's.
    QCOMPARE(LireOption(programme.Options(), "Filtre", "TailleMax"), std::string("10000"));
    QCOMPARE(LireOption(programme.Options(), "Filtre", "Protéger les fichiers systèmes"),
             std::string("1"));

    // A second window over the same folder reads back the text, inner space included, and the
    // empty Edit5.
    auto suivante = programme.Ouvrir();
    TForm4* form4 = CreerForm4(*suivante);
    QCOMPARE(form4->Edit4->text(), QStringLiteral("Copie ;Double;"));
    QCOMPARE(form4->Edit5->text(), QString());
}

void CochageFenetreTest::changementDeLangueNEnregistreRien() {
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(), "[Cochage]\r\nCocher=\r\nDecocher=\r\nPriorite=\r\n");
    auto fenetre = programme.Ouvrir();
    TForm4* form4 = CreerForm4(*fenetre);
    form4->show();
    QCOMPARE(form4->Edit4->text(), QStringLiteral("Copie;"));
    // With ChangementLangue set, closing writes nothing: Cocher stays empty in the file although
    // Edit4 shows "Copie;".
    fenetre->ChangementLangue = true;
    fenetre->close();
    QCOMPARE(LireOption(programme.Options(), "Cochage", "Cocher"), std::string());
}

// The run reads the session's store: closing the program in the middle of a
// run stops it before the store goes.
void CochageFenetreTest::fenetreDetruitePendantUnPassage() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    TForm4* form4 = CreerForm4(*fenetre);
    std::vector<std::vector<std::pair<std::string, int32_t>>> groupes;
    // 20,000 groups of two make 40,000 rows, so the run is still going when Button3 returns.
    for (int i = 0; i < 20000; ++i) {
        const std::string numero = std::to_string(i);
        groupes.push_back({{numero + ".a", 1}, {numero + ".b", 2}});
    }
    Remplir(*fenetre, groupes);
    form4->CheckBox2->click();
    form4->Button3->click();
    QVERIFY(form4->CochageEnCours());
    // The window is destroyed while CochageEnCours is true; the test passes if nothing crashes
    // here.
    fenetre.reset();
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(CochageFenetreTest)
#include "CochageFenetreTest.moc"
