/*
 * Qt Test cases that drive the TForm7 dialog over a results list built from real files in a
 * temporary folder. Banc makes the files and groups, then opens the dialog with display,
 * folder-choice and list-painting callbacks that record every request into its own fields. Each
 * test sets up checks and file changes, clicks the dialog's buttons, and compares the recorded
 * messages, the dialog's captions and rows, and the list left behind.
 */
#include "checking/TForm7.h"

#include "platform/DateDos.h"
#include "results/SuiviProgression.h"
#include "results/tests/FixtureListe.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

namespace {

// One fixed modification time for every written file; rewriting a file with another time makes it
// differ from what the search recorded.
constexpr std::time_t kDate = 1'600'000'000;

// Reads the rows in display order, so a comparison checks both the paths and their order.
QStringList Entrees(const QListWidget* liste) {
    QStringList entrees;
    for (int i = 0; i < liste->count(); ++i)
        entrees << liste->item(i)->text();
    return entrees;
}

} // namespace

class TForm7Test : public QObject {
    Q_OBJECT

  private:
    // Fixture state that outlives the dialog: the lambdas in Ouvrir capture this, and each test
    // declares Banc before the form, so the form is destroyed first.
    struct Banc : FixtureListe {
        DossierTemporaire Dossier;
        SuiviProgression Suivi;
        std::string DossierDestination;
        QStringList Messages;
        // What the folder chooser returns; left empty it acts as a cancelled choice.
        std::optional<std::string> Choix;
        QString TitreChoix;
        std::string DepartChoix;
        // Counts requests to stop painting the list; requests to resume add nothing.
        int Suspensions = 0;

        // Returns the path, size and DOS date of the written file, matching what a search would
        // have recorded for it.
        FichierTest Reel(const std::string& nom, const std::string& contenu = "contenu") {
            EcrireFichier(Dossier.Chemin(nom), contenu, kDate);
            return {Dossier.Chemin(nom), contenu.size(), DateDosDepuisInstant(kDate)};
        }
        // The dialog reads the list when built, so it must be opened again after rows are added or
        // checked.
        std::unique_ptr<TForm7> Ouvrir() {
            LiensTraitement liens;
            liens.Afficher = [this](const QString& texte) { Messages << texte; };
            liens.ChoisirDossier = [this](const QString& titre, const std::string& depart) {
                TitreChoix = titre;
                DepartChoix = depart;
                return Choix;
            };
            liens.PeindreListe = [this](bool peindre) { Suspensions += peindre ? 0 : 1; };
            return std::make_unique<TForm7>(nullptr, Liste, Suivi, DossierDestination, liens);
        }
    };

  private slots:
    void ControlesEtListeVide() {
        Banc banc;
        auto form = banc.Ouvrir();
        QCOMPARE(form->windowTitle(), QStringLiteral("Traiter les fichiers cochés"));
        QCOMPARE(form->minimumSize(), QSize(340, 180));
        QCOMPARE(form->Label3->text(), QStringLiteral("Liste des fichiers cochés :"));
        QCOMPARE(form->GroupBox1->title(), QStringLiteral("Actions"));
        QCOMPARE(form->Button1->text(), QStringLiteral("Les envoyer à la corbeille"));
        QCOMPARE(form->Button2->text(), QStringLiteral("Les supprimer définitivement"));
        QCOMPARE(form->Button3->text(), QStringLiteral("Les déplacer dans un dossier"));
        QCOMPARE(form->Label1->text(), QStringLiteral("Nombre de fichiers cochés :"));
        QCOMPARE(form->Label2->text(), QStringLiteral("?"));
        // Assistive tools find the controls by their captions.
        QCOMPARE(form->Button2->accessibleName(), form->Button2->text());
        QVERIFY(form->findChild<QListWidget*>(QStringLiteral("ListBox1")) == form->ListBox1);

        // Rows, none checked: a count of 0, and no button does anything.
        banc.Groupe({banc.Reel("a"), banc.Reel("b")});
        // Reopened so the dialog sees the two new rows; with none checked it shows 0.
        form = banc.Ouvrir();
        QCOMPARE(form->Label2->text(), QStringLiteral("0"));
        // With a folder on offer, an empty TitreChoix proves Button3 never even asked for one.
        banc.Choix = banc.Dossier.Chemin();
        for (QPushButton* bouton : {form->Button1, form->Button2, form->Button3})
            QTest::mouseClick(bouton, Qt::LeftButton);
        QVERIFY(banc.Messages.isEmpty());
        QVERIFY(banc.TitreChoix.isEmpty());
        QCOMPARE(banc.Liste.NombreLignes(), 2);
    }

    void SuppressionPartielleDevientListeDesEchecs() {
        Banc banc;
        const auto lignes = banc.Groupe({banc.Reel("a"), banc.Reel("b"), banc.Reel("c")});
        banc.Liste.DefinirCoche(lignes[0], true);
        banc.Liste.DefinirCoche(lignes[1], true);
        // Same name, other content and a later time, so b no longer matches the search and its
        // deletion fails.
        EcrireFichier(banc.Dossier.Chemin("b"), "change", kDate + 60);
        auto form = banc.Ouvrir();
        QCOMPARE(form->Label2->text(), QStringLiteral("2"));
        QCOMPARE(Entrees(form->ListBox1),
                 (QStringList{QString::fromStdString(banc.Dossier.Chemin("a")),
                              QString::fromStdString(banc.Dossier.Chemin("b"))}));

        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QString titre = QStringLiteral("Liste des fichiers n'ayant pas pu être supprimés :");
        QCOMPARE(form->windowTitle(), titre);
        QCOMPARE(form->Label3->text(), titre);
        QVERIFY(form->Label1->isHidden());
        QVERIFY(form->Label2->isHidden());
        QCOMPARE(banc.Messages, (QStringList{QStringLiteral(
                                    "Certains fichiers n'ont pas pu être supprimés.\nVoici leur "
                                    "liste.")}));
        QCOMPARE(Entrees(form->ListBox1),
                 QStringList{QString::fromStdString(banc.Dossier.Chemin("b"))});
        // A single pause in painting for the whole action.
        QCOMPARE(banc.Suspensions, 1);
        // After a partial result the dialog stays open, not accepted.
        QCOMPARE(form->result(), int(QDialog::Rejected));

        // Another action on what is left, once b is back as the search saw it.
        EcrireFichier(banc.Dossier.Chemin("b"), "contenu", kDate);
        banc.Messages.clear();
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(banc.Messages, QStringList{QStringLiteral("Effectué")});
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // a and b gone, c, left without a duplicate, leaves too.
        QCOMPARE(banc.Liste.NombreLignes(), 0);
    }

    void DeplacementVersUnDossierAbsentOuPartiel() {
        Banc banc;
        const auto lignes = banc.Groupe({banc.Reel("a"), banc.Reel("b")});
        banc.Liste.DefinirCoche(lignes[0], true);
        banc.Liste.DefinirCoche(lignes[1], true);
        banc.DossierDestination = "/avant";
        auto form = banc.Ouvrir();

        // Cancelled: nothing.
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCOMPARE(banc.TitreChoix, QStringLiteral("Déplacer les fichiers cochés vers"));
        QCOMPARE(banc.DepartChoix, std::string("/avant"));
        QVERIFY(banc.Messages.isEmpty());

        // The trailing slash is dropped: the message quotes the path without it.
        banc.Choix = banc.Dossier.Chemin("absent") + "/";
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCOMPARE(banc.Messages, QStringList{QStringLiteral("Chemin du dossier invalide : \n\"") +
                                            QString::fromStdString(banc.Dossier.Chemin("absent")) +
                                            QLatin1Char('"')});
        // An invalid folder leaves both checked files listed.
        QCOMPARE(form->ListBox1->count(), 2);

        std::filesystem::create_directory(banc.Dossier.Chemin("dest"));
        // b no longer exists, so only its move fails while a reaches dest.
        std::filesystem::remove(banc.Dossier.Chemin("b"));
        banc.Choix = banc.Dossier.Chemin("dest");
        banc.Messages.clear();
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCOMPARE(banc.Messages,
                 QStringList{QStringLiteral(
                     "Certains fichiers n'ont pas pu être déplacés.\nVoici leur liste.")});
        QCOMPARE(form->Label3->text(),
                 QStringLiteral("Liste des fichiers n'ayant pas pu être déplacés :"));
        QCOMPARE(Entrees(form->ListBox1),
                 QStringList{QString::fromStdString(banc.Dossier.Chemin("b"))});
        // The chosen folder is written back, so the next choice starts from it.
        QCOMPARE(banc.DossierDestination, banc.Dossier.Chemin("dest"));
        QCOMPARE(QString::fromStdString(std::string(banc.Liste.Emplacement(lignes[0]))),
                 QString::fromStdString(banc.Dossier.Chemin("dest")));
    }
};

QTEST_MAIN(TForm7Test)
#include "TForm7Test.moc"
