/*
 * Checks the tree model that shows result groups as top-level rows, with their files as children.
 * Each test drives it only through the fixture's result list and reads it back through the
 * standard item-model calls. Every test gets a fresh fixture, a model built on its list, and a
 * QAbstractItemModelTester that fails the running test on any breach of the model rules. Besides
 * the shown text, the tests check which signals the model emits, since a view depends on getting
 * resets, layout changes and insertions as well as the final contents.
 */
#include "app/ModeleResultats.h"

#include "results/tests/FixtureListe.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class ModeleResultatsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FixtureListe> m_f;
    std::unique_ptr<ModeleResultats> m_modele;
    // Watches every change the model signals and fails the test through QtTest when the model's
    // answers break item-model rules.
    std::unique_ptr<QAbstractItemModelTester> m_testeur;

    ModeleResultats& Modele() { return *m_modele; }

    // Display text of a cell; with no parent it reads a top-level group row.
    QString Texte(int rangee, int colonne, const QModelIndex& parent = {}) {
        return Modele().index(rangee, colonne, parent).data().toString();
    }

    // Column 0 texts of the children of top-level row rangee, in view order, used to check the
    // order of files inside a group after sorts and insertions.
    QStringList NomsDuGroupe(int rangee) {
        const QModelIndex parent = Modele().index(rangee, 0);
        QStringList noms;
        for (int i = 0; i < Modele().rowCount(parent); ++i)
            noms << Texte(i, 0, parent);
        return noms;
    }

  private slots:
    void init() {
        m_f = std::make_unique<FixtureListe>();
        m_modele = std::make_unique<ModeleResultats>(m_f->Liste);
        // Interval 0 is what the other tests run with; lignesParLots sets a long interval to
        // publish by hand, then 1 ms to let the timer do it.
        m_modele->DefinirIntervallePublication(0);
        m_testeur = std::make_unique<QAbstractItemModelTester>(
            m_modele.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        // Torn down in reverse order of creation: the tester stops watching before the model goes,
        // and the model goes before the fixture whose list it was built on.
        m_testeur.reset();
        m_modele.reset();
        m_f.reset();
    }

    void colonnes() {
        const QStringList attendus{"Nom", "Modifié le", "Taille", "Emplacement"};
        QCOMPARE(Modele().columnCount(), 4);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(Modele().headerData(c, Qt::Horizontal).toString(), attendus[c]);
        // Only the right-alignment bit is tested, so a vertical flag combined with it does not
        // matter.
        QCOMPARE(Modele().headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<int>() &
                     Qt::AlignRight,
                 int(Qt::AlignRight));
        QCOMPARE(ModeleResultats::LargeursColonnes[0], 240);
        QCOMPARE(ModeleResultats::LargeursColonnes[1], 120);
        QCOMPARE(ModeleResultats::LargeursColonnes[2], 72);
    }

    // Rows of a duplicates search stay hidden until the headers are made;
    // then the groups show by decreasing total, rows oldest first.
    void groupesEtLignesApresRecherche() {
        // Group totals are 2 × 1500 = 3000 bytes, shown as 3,00 Ko, and 2 × 9000 = 18000 bytes,
        // shown as 18,00 Ko; the second group is made later yet shows first.
        m_f->Groupe({{"/d/recent.txt", 1500, DateDos(2022, 3, 4, 5, 6, 8)},
                     {"/e/ancien.txt", 1500, DateDos(2001, 1, 1)}});
        m_f->Groupe({{"/a.bin", 9000}, {"/f/b.bin", 9000}});
        // Making groups alone adds no rows; the headers appear only once AfficherGroupes runs
        // after the sort.
        QCOMPARE(Modele().rowCount(), 0);
        m_f->Liste.TrierParDefaut();
        m_f->Liste.AfficherGroupes();
        QCOMPARE(Modele().rowCount(), 2);
        QCOMPARE(Texte(0, 0), QString("Groupe de 2 fichiers totalisant 18,00 Ko"));
        QCOMPARE(Texte(1, 0), QString("Groupe de 2 fichiers totalisant 3,00 Ko"));
        // Showing the same groups again must not reset the model, since a reset would make a view
        // drop its expanded rows and selection.
        QSignalSpy remises(&Modele(), &QAbstractItemModel::modelReset);
        m_f->Liste.AfficherGroupes();
        QCOMPARE(remises.count(), 0);
        const QModelIndex groupe = Modele().index(1, 0);
        QCOMPARE(Modele().rowCount(groupe), 2);
        QCOMPARE(Texte(0, 0, groupe), QString("ancien.txt"));
        // The 2001 date, built without a time, shows as a date alone, while the 2022 one shows its
        // time to the second.
        QCOMPARE(Texte(0, 1, groupe), QString("01/01/2001"));
        QCOMPARE(Texte(0, 2, groupe), QString("1,50 Ko"));
        // Location is the parent folder; for /a.bin in the other group it is the root /.
        QCOMPARE(Texte(0, 3, groupe), QString("/e"));
        QCOMPARE(Texte(1, 1, groupe), QString("04/03/2022 05:06:08"));
        QCOMPARE(Texte(0, 3, Modele().index(0, 0)), QString("/"));
        QCOMPARE(Modele().index(0, 2, groupe).data(Qt::TextAlignmentRole).value<int>() &
                     Qt::AlignRight,
                 int(Qt::AlignRight));
        QVERIFY(!Modele().index(0, 0, groupe).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(Modele().index(0, 0, groupe).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        // LigneDe maps a view index back to its row number in the list: ancien.txt was the second
        // row added, number 1. IndexDe goes the other way, and GroupeDe gives list group 0 for the
        // header shown second.
        QCOMPARE(Modele().LigneDe(Modele().index(0, 0, groupe)), 1);
        QCOMPARE(Modele().IndexDe(1), Modele().index(0, 0, groupe));
        QCOMPARE(Modele().GroupeDe(groupe), 0);
    }

    void coches() {
        const auto lignes = m_f->Groupe({{"/d/a", 1}, {"/d/b", 1}});
        m_f->Liste.AfficherGroupes();
        const QModelIndex index = Modele().IndexDe(lignes[1]);
        QSignalSpy changements(&Modele(), &QAbstractItemModel::dataChanged);
        // Files can be ticked, while group headers cannot even be selected.
        QVERIFY(Modele().flags(index) & Qt::ItemIsUserCheckable);
        QVERIFY(!(Modele().flags(Modele().index(0, 0)) & Qt::ItemIsSelectable));
        // A tick through the view writes Coche in the list and signals that one cell once.
        QVERIFY(Modele().setData(index, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(m_f->Liste.Ligne(lignes[1]).Coche);
        QCOMPARE(changements.count(), 1);
        // Many rows at once: one new layout, whatever the number of groups,
        // and indexes held by a view stay on their rows.
        QSignalSpy dispositions(&Modele(), &QAbstractItemModel::layoutChanged);
        const QPersistentModelIndex tenu(index);
        // A silent change followed by a single notice is the bulk path: it must give no per-cell
        // dataChanged, only the one layout change.
        m_f->Liste.DefinirCocheEnSilence(lignes[0], true);
        m_f->Liste.SignalerCochesModifiees();
        QCOMPARE(changements.count(), 1);
        QCOMPARE(dispositions.count(), 1);
        // The persistent index still points at the same cell after the layout change.
        QCOMPARE(QModelIndex(tenu), index);
        QCOMPARE(index.siblingAtRow(0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Checked);
    }

    // A sort keeps the groups and a persistent index on its row.
    void triParColonne() {
        // Sizes 30, 10 and 20 with dates 2001, 2003 and 2002, so size order and name order both
        // differ from insertion order; suivi follows C, the 10-byte file.
        const auto lignes = m_f->Groupe({{"/d/b", 30, DateDos(2001, 1, 1)},
                                         {"/d/C", 10, DateDos(2003, 1, 1)},
                                         {"/d/a", 20, DateDos(2002, 1, 1)}});
        m_f->Liste.TrierParDefaut();
        m_f->Liste.AfficherGroupes();
        const QPersistentModelIndex suivi(Modele().IndexDe(lignes[1]));
        QSignalSpy avant(&Modele(), &QAbstractItemModel::layoutAboutToBeChanged);
        QSignalSpy apres(&Modele(), &QAbstractItemModel::layoutChanged);
        // Sorting on size gives C (10), a (20), b (30), as one layout change bracketed by
        // layoutAboutToBeChanged and layoutChanged.
        Modele().ColonneCliquee(2);
        QCOMPARE(NomsDuGroupe(0), (QStringList{"C", "a", "b"}));
        QCOMPARE(avant.count(), 1);
        QCOMPARE(apres.count(), 1);
        QCOMPARE(Modele().LigneDe(suivi), lignes[1]);
        QCOMPARE(suivi.row(), 0);
        // Sorting on names reorders the group to C, b, a; C stays at row 0 and suivi with it.
        Modele().ColonneCliquee(0);
        QCOMPARE(NomsDuGroupe(0), (QStringList{"C", "b", "a"}));
        QCOMPARE(suivi.row(), 0);
    }

    // A uniques listing: the header comes first, the rows in batches.
    void lignesParLots() {
        // 60 seconds is longer than the test, so here only Publier moves pending rows into the
        // view.
        Modele().DefinirIntervallePublication(60000);
        m_f->Etat.ModeDoublons = false;
        m_f->Etat.TotalUniques = 3;
        m_f->Liste.AfficherGroupeUniques(3);
        // The header is asked for before any row, yet it too waits for a publication: the view
        // still has no rows.
        QCOMPARE(Modele().rowCount(), 0);
        QSignalSpy insertions(&Modele(), &QAbstractItemModel::rowsInserted);
        for (const char* nom : {"/d/a", "/d/b", "/d/c"})
            m_f->Liste.AjouterLigne(m_f->Fichier({nom, 1}), 0);
        // Three rows added, and still nothing shown until the next publication.
        QCOMPARE(Modele().rowCount(), 0);
        // One publication brings the header and its three files with a single rowsInserted.
        Modele().Publier();
        QCOMPARE(insertions.count(), 1);
        QCOMPARE(Modele().rowCount(), 1);
        QCOMPARE(Texte(0, 0), QString("3 fichiers uniques totalisant 3 Octets"));
        QCOMPARE(NomsDuGroupe(0), (QStringList{"a", "b", "c"}));
        m_f->Liste.AjouterLigne(m_f->Fichier({"/d/e", 1}), 0);
        m_f->Liste.AjouterLigne(m_f->Fichier({"/d/f", 1}), 0);
        // The next batch of two comes as one more insertion, appended after the first three.
        Modele().Publier();
        QCOMPARE(insertions.count(), 2);
        QCOMPARE(NomsDuGroupe(0), (QStringList{"a", "b", "c", "e", "f"}));
        // The end of the run gives the header its final count: a new text,
        // not a new view.
        QSignalSpy remises(&Modele(), &QAbstractItemModel::modelReset);
        QSignalSpy changements(&Modele(), &QAbstractItemModel::dataChanged);
        // Only the count in the header changes, to the 5 passed here, while the total stays 3
        // Octets.
        m_f->Liste.AfficherGroupeUniques(5);
        QCOMPARE(remises.count(), 0);
        QCOMPARE(changements.count(), 1);
        QCOMPARE(Texte(0, 0), QString("5 fichiers uniques totalisant 3 Octets"));
        // The timer publishes by itself.
        Modele().DefinirIntervallePublication(1);
        m_f->Liste.AjouterLigne(m_f->Fichier({"/d/g", 1}), 0);
        // With a 1 ms interval the timer publishes /d/g with no Publier call; QTRY_COMPARE spins
        // the event loop until the group holds 6 files.
        QTRY_COMPARE(Modele().rowCount(Modele().index(0, 0)), 6);
    }

    void retraits() {
        // g0 totals 1500 + 2500 bytes; g1 has three 10-byte files, 30 Octets in all.
        const auto g0 = m_f->Groupe({{"/d/a", 1500}, {"/d/b", 2500}});
        const auto g1 = m_f->Groupe({{"/d/c", 10}, {"/d/d", 10}, {"/d/e", 10}});
        m_f->Liste.AfficherGroupes();
        QSignalSpy retirees(&Modele(), &QAbstractItemModel::rowsRemoved);
        // Removing the 1500-byte file leaves one 2500-byte file, 2,50 Ko in the header, with one
        // rowsRemoved.
        m_f->Liste.RetirerLigne(g0[0]);
        QCOMPARE(retirees.count(), 1);
        QCOMPARE(Texte(0, 0), QString("Groupe de 1 fichiers totalisant 2,50 Ko"));
        m_f->Liste.RetirerLigne(g0[1]);
        // The emptied group leaves the view.
        QCOMPARE(Modele().rowCount(), 1);
        QCOMPARE(Texte(0, 0), QString("Groupe de 3 fichiers totalisant 30 Octets"));
        // Removes c and e in one call, leaving d.
        m_f->Liste.RetirerLignes({g1[0], g1[2]});
        QCOMPARE(NomsDuGroupe(0), (QStringList{"d"}));
        // RetirerGroupe takes the list's group number: g1 is group 1, though it now shows as the
        // only row.
        m_f->Liste.RetirerGroupe(1);
        QCOMPARE(Modele().rowCount(), 0);
    }

    void vidage() {
        m_f->Groupe({{"/d/a", 1}, {"/d/b", 1}});
        m_f->Liste.AfficherGroupes();
        QSignalSpy remises(&Modele(), &QAbstractItemModel::modelReset);
        // Clearing all results is a single reset, not a removal per row.
        m_f->Liste.ViderResultats();
        QCOMPARE(remises.count(), 1);
        QCOMPARE(Modele().rowCount(), 0);
    }

    void iconesParExtension() {
        // Paths under a folder that is never created, with extensions differing only by case and
        // one name without extension.
        const auto lignes = m_f->Groupe({{"/absent/a.txt", 1},
                                         {"/absent/b.TXT", 1},
                                         {"/absent/c.txt", 1},
                                         {"/absent/LISEZMOI", 1}});
        m_f->Liste.AfficherGroupes();
        // Files that do not exist still get their type's icon: only the name counts.
        QCOMPARE(m_f->Liste.Ligne(lignes[0]).Icone, m_f->Liste.Ligne(lignes[2]).Icone);
        const QModelIndex groupe = Modele().index(0, 0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!Modele().index(i, 0, groupe).data(Qt::DecorationRole).value<QIcon>().isNull());
    }
};

QTEST_MAIN(ModeleResultatsTest)
#include "ModeleResultatsTest.moc"
