/*
 * Drives a real main window through the results list's actions. Each test builds a Banc, whose
 * files are written to a temporary folder and registered both in the search state and in the
 * results list. The test then shows the list and acts on it by keys, mouse, menu items or direct
 * calls. Openings are recorded rather than carried out, and the trash lives under the temporary
 * folder, so the tests check the recorded paths, the disk, row counts and the program's messages.
 * The preview tests also call the image preview's static size and position rules directly.
 */
#include "app/ActionsResultats.h"

#include "ProgrammeTemporaire.h"
#include "app/ApercuImage.h"
#include "app/ModeleResultats.h"
#include "app/VueResultats.h"
#include "checking/TForm7.h"
#include "platform/DateDos.h"
#include "results/ListeResultats.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// Every test file gets this write time, and its DOS form goes into the search state, so the state
// and the disk agree until a test changes a file.
constexpr std::time_t kDate = 1'600'000'000;

// A main window whose results list holds real files of a temporary folder,
// with a trash of its own and the openings recorded.
struct Banc {
    // XDG_DATA_HOME points into the temporary folder before the window opens, so a move to the
    // trash lands under donnees/Trash, as the trash test checks; the old value is kept for the
    // destructor.
    Banc() : m_donnees(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Dossier.Chemin("donnees")));
        Fenetre = Programme.Ouvrir();
        // Opening a file or a folder only records its path, so no outside program starts and the
        // tests can compare the paths in order.
        Actions().Ouvrir = [this](const std::string& chemin) { Ouverts.push_back(chemin); };
    }
    ~Banc() { qputenv("XDG_DATA_HOME", m_donnees); }

    [[nodiscard]] std::string Chemin(const std::string& nom) const { return Dossier.Chemin(nom); }
    ActionsResultats& Actions() { return Fenetre->Actions(); }
    ListeResultats& Liste() { return Fenetre->Session().Liste(); }
    EtatRecherche& Etat() { return Fenetre->Session().Etat(); }
    QTreeView* ListView1() { return Fenetre->Resultats().ListView1; }

    int32_t Fichier(const std::string& nom, const QByteArray& contenu = "contenu") {
        EcrireFichier(Chemin(nom), contenu.toStdString(), kDate);
        Etat().AjouterFichier(Chemin(nom), static_cast<uint64_t>(contenu.size()),
                              DateDosDepuisInstant(kDate));
        // The file just added is the last one in the state, so its index is the size minus one.
        return static_cast<int32_t>(Etat().Fichiers.Taille()) - 1;
    }
    // Adds a row for a new file in the given group and keeps the group's own row list and byte
    // total in step; with the default content each member adds 7 bytes.
    IdLigne Membre(int32_t groupe, const std::string& nom, const QByteArray& contenu) {
        const IdLigne ligne = Liste().AjouterLigne(Fichier(nom, contenu), groupe);
        CGroupe& g = Etat().Groupes[static_cast<size_t>(groupe)];
        g.Lignes.push_back(ligne);
        g.Taille += static_cast<uint64_t>(contenu.size());
        return ligne;
    }
    std::vector<IdLigne> Groupe(const std::vector<std::string>& noms,
                                const QByteArray& contenu = "contenu") {
        // A new group starts with a total of 0, and its index is the group count minus one, which
        // each member below is given.
        Etat().Groupes.Ajouter(uint64_t{0});
        std::vector<IdLigne> lignes;
        for (const std::string& nom : noms)
            lignes.push_back(Membre(Etat().NombreGroupes() - 1, nom, contenu));
        return lignes;
    }
    // Only a duplicate search builds the group rows before the model is published; the window then
    // switches to the results and is waited for on screen, so key and mouse events reach a
    // laid-out list.
    void Afficher() {
        if (Etat().ModeDoublons)
            Liste().AfficherGroupes();
        Fenetre->Resultats().Modele().Publier();
        Fenetre->Rsultats1Click();
        Fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenetre.get()));
    }
    void Selectionner(IdLigne ligne) {
        // IndexDe maps the list's row id to the model index that the view needs.
        ListView1()->setCurrentIndex(Fenetre->Resultats().Modele().IndexDe(ligne));
    }
    void Touche(Qt::Key touche) { QTest::keyClick(ListView1(), touche); }
    [[nodiscard]] bool Existe(const std::string& nom) const { return ::Existe(Chemin(nom)); }

    DossierTemporaire Dossier;
    ProgrammeTemporaire Programme;
    std::unique_ptr<TForm1> Fenetre;
    std::vector<std::string> Ouverts;

  private:
    QByteArray m_donnees;
};

// Object names in menu order; a separator is an action too, so N1 appears among them.
QStringList NomsDesItems(const QMenu* menu) {
    QStringList noms;
    for (const QAction* item : menu->actions())
        noms << item->objectName();
    return noms;
}

} // namespace

class ActionsResultatsTest : public QObject {
    Q_OBJECT
  private slots:
    // Lefichier1 and LeGroupe1 are disabled, so they cannot be triggered, and the separator N1
    // splits the file's commands from the group's.
    void menuDansSonOrdre() {
        Banc banc;
        const QMenu* menu = banc.Actions().PopupMenu1;
        QCOMPARE(NomsDesItems(menu),
                 (QStringList{"Lefichier1", "Executer1", "Ouvrirlerpertoire1", "Supprimer1",
                              "Enlevercefichier1", "N1", "LeGroupe1", "Cocherlegroupe1",
                              "Dcocherlegroupe1", "Enlevercegroupe1"}));
        QCOMPARE(banc.Actions().Executer1->text(), QStringLiteral("L'ouvrir"));
        QCOMPARE(banc.Actions().Cocherlegroupe1->text(), QStringLiteral("Le cocher"));
        QVERIFY(!banc.Actions().Lefichier1->isEnabled());
        QVERIFY(!banc.Actions().LeGroupe1->isEnabled());
        QVERIFY(banc.Actions().N1->isSeparator());
    }

    // With no current row, the popup stays hidden, and Return, Delete, the group command and a
    // click open nothing, delete nothing, remove no row and show no message.
    void sansLigneSelectionneeRienNeSePasse() {
        Banc banc;
        banc.Groupe({"a", "b"});
        banc.Afficher();
        banc.Actions().ListView1ContextPopup(QPoint(5, 5));
        QVERIFY(!banc.Actions().PopupMenu1->isVisible());
        banc.Touche(Qt::Key_Return);
        banc.Touche(Qt::Key_Delete);
        banc.Actions().Cocherlegroupe1Click();
        banc.Actions().ListView1Click();
        QVERIFY(banc.Ouverts.empty());
        QVERIFY(banc.Existe("a") && banc.Existe("b"));
        QCOMPARE(banc.Liste().NombreLignes(), 2);
        QVERIFY(banc.Programme.Messages().isEmpty());
    }

    void ouvrirParEntreeDoubleClicEtMenu() {
        Banc banc;
        // The space in "a b.txt" checks that the path reaches the opener whole.
        const auto lignes = banc.Groupe({"a b.txt", "c"});
        banc.Afficher();
        banc.Selectionner(lignes[0]);
        banc.Touche(Qt::Key_Return);
        banc.Actions().Ouvrirlerpertoire1->trigger();
        const QRect rang = banc.ListView1()->visualRect(banc.ListView1()->currentIndex());
        // The press of a double-click follows a click, as a hand gives it.
        QTest::mouseClick(banc.ListView1()->viewport(), Qt::LeftButton, {}, rang.center());
        QTest::mouseDClick(banc.ListView1()->viewport(), Qt::LeftButton, {}, rang.center());
        // Return and the double-click each open the file, and the folder command opens its folder:
        // three paths in that order.
        QCOMPARE(banc.Ouverts.size(), 3u);
        QCOMPARE(banc.Ouverts[0], banc.Chemin("a b.txt"));
        QCOMPARE(banc.Ouverts[1], banc.Dossier.Chemin());
        QCOMPARE(banc.Ouverts[2], banc.Chemin("a b.txt"));
    }

    void toucheSupprimerSelonLOptionCorbeille() {
        Banc banc;
        const auto deux = banc.Groupe({"a", "b"});
        const auto trois = banc.Groupe({"c", "d", "e"});
        banc.Afficher();
        banc.Fenetre->Menus().Corbeille->setChecked(false);
        banc.Selectionner(deux[1]);
        banc.Touche(Qt::Key_Delete);
        // Gone for good; its group of two disappears, the other file stays on disk.
        QVERIFY(!banc.Existe("b"));
        QVERIFY(banc.Existe("a"));
        // Five rows less b and its lone partner a leave three, and the group of three is
        // untouched.
        QCOMPARE(banc.Liste().NombreLignes(), 3);

        banc.Fenetre->Menus().Corbeille->setChecked(true);
        banc.Selectionner(trois[0]);
        banc.Actions().Supprimer1->trigger();
        QVERIFY(!banc.Existe("c"));
        // With the trash on, the file moves under the data folder set in Banc; the group keeps d
        // and e, two files of 7 bytes, hence 14 Octets.
        QVERIFY(::Existe(banc.Dossier.Chemin("donnees/Trash/files/c")));
        QCOMPARE(banc.Liste().NombreLignes(), 2);
        QCOMPARE(QString::fromStdString(banc.Liste().TexteEntete(1)),
                 QStringLiteral("Groupe de 2 fichiers totalisant 14 Octets"));
        QVERIFY(banc.Programme.Messages().isEmpty());
    }

    void echecDeSuppressionMessage21() {
        Banc banc;
        const auto lignes = banc.Groupe({"a", "b"});
        banc.Afficher();
        // Changed since the search: the file is left alone.
        QFile fichier(QFile::decodeName(QByteArray::fromStdString(banc.Chemin("a"))));
        // Appending grows the file from 7 to 11 bytes, so it no longer matches the size recorded
        // in the state.
        fichier.open(QIODevice::Append);
        fichier.write("plus");
        fichier.close();
        banc.Selectionner(lignes[0]);
        banc.Actions().Supprimer1Click();
        // The failure shows one message, the path after the text, and neither the file nor its row
        // goes.
        QCOMPARE(banc.Programme.Messages(),
                 QStringList{QStringLiteral("Echec de suppression du fichier :\n") +
                             QString::fromStdString(banc.Chemin("a"))});
        QVERIFY(banc.Existe("a"));
        QCOMPARE(banc.Liste().NombreLignes(), 2);
    }

    void commandesDuGroupe() {
        Banc banc;
        const auto lignes = banc.Groupe({"a", "b", "c"});
        const auto autres = banc.Groupe({"x", "y"});
        banc.Afficher();
        banc.Selectionner(lignes[1]);
        banc.Actions().ListView1ContextPopup(QPoint(5, 5));
        QVERIFY(banc.Actions().PopupMenu1->isVisible());
        QVERIFY(banc.Actions().Enlevercegroupe1->isVisible());
        banc.Actions().PopupMenu1->hide();

        // Checking the group checks every other member but leaves the selected row unchecked;
        // unchecking clears them again.
        banc.Actions().Cocherlegroupe1->trigger();
        QVERIFY(banc.Liste().Ligne(lignes[0]).Coche);
        QVERIFY(!banc.Liste().Ligne(lignes[1]).Coche);
        QVERIFY(banc.Liste().Ligne(lignes[2]).Coche);
        banc.Actions().Dcocherlegroupe1->trigger();
        QVERIFY(!banc.Liste().Ligne(lignes[0]).Coche);

        banc.Liste().DefinirCoche(lignes[0], true);
        banc.Liste().DefinirCoche(autres[0], true);
        // The checked a and x leave the list: five rows less two leave three, with y left alone in
        // its group.
        banc.Fenetre->Menus().Lesenleverdelaliste1->trigger();
        QCOMPARE(banc.Liste().NombreLignes(), 3);
        banc.Selectionner(lignes[2]);
        // Removing c's group takes b and c and leaves y; removing y's row then empties the list.
        banc.Actions().Enlevercegroupe1->trigger();
        QCOMPARE(banc.Liste().NombreLignes(), 1);
        banc.Selectionner(autres[1]);
        banc.Actions().Enlevercefichier1->trigger();
        QCOMPARE(banc.Liste().NombreLignes(), 0);
        // Nothing left on disk was touched.
        for (const char* nom : {"a", "b", "c", "x", "y"})
            QVERIFY(banc.Existe(nom));
    }

    // A list of uniques has no group rows: Afficher skips AfficherGroupes, and the popup keeps the
    // file's commands but hides the separator and every group command.
    void listeDUniquesSansEntreesDeGroupe() {
        Banc banc;
        banc.Etat().ModeDoublons = false;
        const IdLigne ligne = banc.Liste().AjouterLigne(banc.Fichier("u"), 0);
        banc.Liste().AfficherGroupeUniques(1);
        banc.Afficher();
        banc.Selectionner(ligne);
        banc.Actions().ListView1ContextPopup(QPoint(5, 5));
        QVERIFY(banc.Actions().PopupMenu1->isVisible());
        QVERIFY(banc.Actions().Supprimer1->isVisible());
        for (QAction* item :
             {banc.Actions().N1, banc.Actions().LeGroupe1, banc.Actions().Cocherlegroupe1,
              banc.Actions().Dcocherlegroupe1, banc.Actions().Enlevercegroupe1})
            QVERIFY(!item->isVisible());
        banc.Actions().PopupMenu1->hide();
    }

    void apercuDesImages() {
        Banc banc;
        // An 800 x 200 PNG, which the preview rule brings down to 400 x 100.
        QImage image(800, 200, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&tampon, "PNG"));
        // Both names hold the PNG bytes, while the other group holds plain text under picture
        // names.
        const auto images = banc.Groupe({"PHOTO.PNG", "anim.gif"}, png);
        const auto faux = banc.Groupe({"pas une image.png", "autre.jpg"});
        banc.Afficher();
        banc.Fenetre->resize(900, 700);
        QLabel* Image2 = banc.Fenetre->Resultats().Image2;

        // A .gif name is not taken as a picture even with PNG bytes, and text under a .png name
        // does not read as one, so neither shows the preview.
        for (IdLigne ligne : {images[1], faux[0]}) {
            banc.Selectionner(ligne);
            banc.Actions().ListView1Click();
            QVERIFY(Image2->isHidden());
        }
        // The uppercase .PNG name is accepted, and both the label and its pixmap take the scaled
        // size.
        banc.Selectionner(images[0]);
        banc.Actions().ListView1Click();
        QVERIFY(!Image2->isHidden());
        QCOMPARE(Image2->size(), QSize(400, 100));
        QCOMPARE(Image2->pixmap().size(), QSize(400, 100));
        // A file that does not read as a picture hides the preview shown.
        banc.Selectionner(faux[1]);
        banc.Actions().ListView1Click();
        QVERIFY(Image2->isHidden());

        banc.Selectionner(images[0]);
        banc.Actions().ListView1Click();
        QWidget* zone = banc.ListView1()->viewport();
        // Mouse moves over the list keep the preview through four moves and hide it on the fifth.
        for (int mouvement = 1; mouvement <= 5; ++mouvement) {
            const QPointF point(10 + mouvement, 10);
            QMouseEvent deplacement(QEvent::MouseMove, point, zone->mapToGlobal(point),
                                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &deplacement);
            QCOMPARE(Image2->isHidden(), mouvement == 5);
        }
    }

    // From these rows: under 100 on both sides gives 100 x 100, 250 x 120 stays as it is, 1600 x
    // 1200 is divided by four and 800 x 200 by two, while 90 x 2000 gives 100 x 400, so width and
    // height are not always scaled alike.
    void regleDeLApercu_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("apercu");
        QTest::newRow("petite") << QSize(20, 30) << QSize(100, 100);
        QTest::newRow("moyenne") << QSize(250, 120) << QSize(250, 120);
        QTest::newRow("grande") << QSize(1600, 1200) << QSize(400, 300);
        QTest::newRow("haute") << QSize(90, 2000) << QSize(100, 400);
        QTest::newRow("large") << QSize(800, 200) << QSize(400, 100);
    }
    void regleDeLApercu() {
        QFETCH(QSize, image);
        QFETCH(QSize, apercu);
        QCOMPARE(ApercuImage::TailleApercu(image), apercu);
    }

    // Position keeps the wanted point unless the preview would pass the zone's bottom: at y 450 a
    // height of 100 in 500 is pulled up to 400, a preview taller than the zone goes to 0, and x
    // stays 30 in each case.
    void apercuRemonteDansLaZone() {
        QCOMPARE(ApercuImage::Position({30, 40}, {200, 100}, {600, 500}), QPoint(30, 40));
        QCOMPARE(ApercuImage::Position({30, 450}, {200, 100}, {600, 500}), QPoint(30, 400));
        QCOMPARE(ApercuImage::Position({30, 50}, {200, 400}, {600, 300}), QPoint(30, 0));
        // Uppercase extensions are accepted, .gif is not among them, and a bare "png" with no dot
        // is not a picture name.
        QVERIFY(ApercuImage::EstExtensionImage("a.JPEG"));
        QVERIFY(ApercuImage::EstExtensionImage("a.bmp"));
        QVERIFY(!ApercuImage::EstExtensionImage("a.gif"));
        QVERIFY(!ApercuImage::EstExtensionImage("png"));
    }

    void lesTraiterOuvreLeDialogue() {
        Banc banc;
        const auto lignes = banc.Groupe({"a", "b", "c"});
        banc.Afficher();
        banc.Liste().DefinirCoche(lignes[0], true);
        QString vu;
        // The timer runs once the modal dialog's event loop is going: it reads the count in Label2
        // and clicks Button2; if no modal dialog is found it does nothing, and the empty vu fails
        // the test.
        QTimer::singleShot(0, [&] {
            auto* dialogue = qobject_cast<TForm7*>(QApplication::activeModalWidget());
            if (dialogue == nullptr)
                return;
            vu = dialogue->Label2->text();
            QTest::mouseClick(dialogue->Button2, Qt::LeftButton);
        });
        banc.Fenetre->Menus().Lestraiter1->trigger();
        // One checked file: the dialog shows 1, the program reports Effectué, a is gone from disk
        // and two rows remain.
        QCOMPARE(vu, QStringLiteral("1"));
        QCOMPARE(banc.Programme.Messages(), QStringList{QStringLiteral("Effectué")});
        QVERIFY(!banc.Existe("a"));
        QCOMPARE(banc.Liste().NombreLignes(), 2);
    }
};

QTEST_MAIN(ActionsResultatsTest)
#include "ActionsResultatsTest.moc"
