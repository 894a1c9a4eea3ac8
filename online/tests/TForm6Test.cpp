/*
 * Qt Test cases for the TForm6 dialog. Each test builds the dialog through Formulaire, usually
 * pointed at a local ServeurHttpEssai, and records every message the dialog shows, together with
 * the state of Button1 at that moment. The tests check the fixed texts and controls, that an empty
 * message is refused without a request, that a successful send closes the dialog as accepted, and
 * that each kind of failure leaves it open with the text kept.
 */
#include "online/TForm6.h"

#include "common/Messages.h"
#include "online/tests/ServeurHttpEssai.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class TForm6Test : public QObject {
    Q_OBJECT

  private:
    struct Formulaire {
        // The message callback reads Form->Button1, so it only works once make_unique has returned
        // and Form is set. That holds because the callback runs only when a button is clicked.
        explicit Formulaire(const std::string& serveur) {
            ReglagesEnLigne reglages;
            reglages.ServeurWeb = serveur;
            reglages.AdresseContact = "aide@pairfind.example.org";
            // A short total limit ends the silent-server row of EchecResteOuvert after about one
            // second.
            reglages.DelaisRequete = {1000, 1000};
            Form = std::make_unique<TForm6>(
                nullptr, reglages, IdentiteProgramme{125, "poste", "Français"},
                [this](QWidget*, const QString& texte) {
                    Messages << texte;
                    // What the button shows while the box is up.
                    Boutons << Form->Button1->text() + (Form->Button1->isEnabled() ? "+" : "-");
                });
        }
        std::unique_ptr<TForm6> Form;
        QStringList Messages;
        QStringList Boutons;
    };

    static QString M(int numero) { return QString::fromStdString(Message(numero)); }

  private slots:
    void ControlesEtTextes() {
        // Nothing is clicked here, so no request is made to this address.
        Formulaire f("http://127.0.0.1:1");
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Améliorer Pairfind"));
        QCOMPARE(f.Form->size(), QSize(594, 306));
        QCOMPARE(f.Form->Label2->text(), QStringLiteral("Nous sommes à votre écoute!"));
        QCOMPARE(f.Form->Label4->text(), QStringLiteral("Votre adresse email (Optionnel) :"));
        QCOMPARE(f.Form->Button1->text(), QStringLiteral("Envoyer"));
        QVERIFY(f.Form->Memo1->toPlainText().isEmpty());
        // This also checks that the memo can be found by its object name, not only through the
        // member.
        QVERIFY(f.Form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")) != nullptr);
    }

    void MessageVideRienEnvoye() {
        ServeurHttpEssai serveur;
        Formulaire f(serveur.Adresse());
        f.Form->Button1Click();
        // Exactly one message is shown, the server gets no request, and the button stays usable.
        QCOMPARE(f.Messages, QStringList{M(433)});
        QVERIFY(serveur.Requetes().empty());
        QVERIFY(f.Form->Button1->isEnabled());
    }

    void ConfirmeFerme() {
        ServeurHttpEssai serveur;
        serveur.Repondre("/COLLECTE/ameliorer.php", "--->ok<---");
        Formulaire f(serveur.Adresse());
        f.Form->show();
        f.Form->Memo1->setPlainText(QStringLiteral("a\nb é+%&="));
        f.Form->Edit1->setText(QStringLiteral("x@y.z"));
        f.Form->Button1Click();
        QCOMPARE(f.Messages, QStringList{M(431)});
        // The button text is captured while the confirmation is up, with "-" meaning disabled, so
        // the button is already off during the message box.
        QCOMPARE(f.Boutons, QStringList{M(430) + "-"});
        QCOMPARE(f.Form->result(), int(QDialog::Accepted));
        QVERIFY(!f.Form->isVisible());
        // Each field is percent-encoded as UTF-8: the newline becomes %0D%0A, the space %20, "é"
        // %C3%A9, and "+%&=" %2B%25%26%3D. Version, nomPC and lang come from IdentiteProgramme.
        QCOMPARE(serveur.Requetes(),
                 std::vector<std::string>{
                     "/COLLECTE/ameliorer.php?message=a%0D%0Ab%20%C3%A9%2B%25%26%3D&email=x@y.z"
                     "&version=125&nomPC=poste&lang=Fran%C3%A7ais"});
    }

    // Every row is a failure. When muet is true, the server never answers, so the 1000 ms limit
    // ends the request.
    void EchecResteOuvert_data() {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("corps");
        QTest::addColumn<bool>("muet");
        QTest::newRow("line break after the marker") << 200 << "--->ok<---\n" << false;
        QTest::newRow("other answer") << 200 << "erreur" << false;
        QTest::newRow("HTTP error") << 500 << "--->ok<---" << false;
        QTest::newRow("time limit") << 200 << "" << true;
    }

    void EchecResteOuvert() {
        QFETCH(int, statut);
        QFETCH(QString, corps);
        QFETCH(bool, muet);
        ServeurHttpEssai serveur;
        serveur.Repondre("/COLLECTE/ameliorer.php",
                         ServeurHttpEssai::Reponse{statut, corps.toStdString(), muet, {}});
        Formulaire f(serveur.Adresse());
        f.Form->show();
        f.Form->Memo1->setPlainText(QStringLiteral("  \n"));
        f.Form->Button1Click();
        // The failure message is M(432) with the contact address from the settings appended.
        QCOMPARE(f.Messages, QStringList{M(432) + "aide@pairfind.example.org"});
        QVERIFY(f.Form->isVisible());
        QVERIFY(f.Form->Button1->isEnabled());
        // After a failure the button is usable again with its retry text, and the memo keeps what
        // was typed.
        QCOMPARE(f.Form->Button1->text(), M(434));
        QCOMPARE(f.Form->Memo1->toPlainText(), QStringLiteral("  \n"));
        // A message of blanks is not empty: it was sent.
        QCOMPARE(serveur.Requetes().size(), size_t(1));
    }
};

QTEST_MAIN(TForm6Test)
#include "TForm6Test.moc"
