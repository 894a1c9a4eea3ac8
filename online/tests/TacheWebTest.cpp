/*
 * Qt Test cases for TacheWeb, run against a local ServeurHttpEssai and a test signing key. Essai
 * fills the update context and the window callbacks, which count each call and latch SurLeFilGui
 * to false if any of them runs off the application thread. Offrir serves a payload, its signature
 * and an update answer that names both by URL. The tests cover a mandatory update being
 * downloaded, a declined question, and destroying the task while a question is still pending.
 */
#include "online/TacheWeb.h"

#include "online/tests/CleEssai.h"
#include "online/tests/ServeurHttpEssai.h"
#include "tests/support/DossierTemporaire.h"

#include <QThread>
#include <QtTest>
#include <filesystem>

class TacheWebTest : public QObject {
    Q_OBJECT

  private:
    struct Essai {
        Essai() {
            // The update server and the fallback both point at the test server, so every request
            // is seen by Requetes().
            Contexte.Reglages.ServeurMiseAJour = Serveur.Adresse();
            Contexte.Reglages.ServeurSecours = Serveur.Adresse();
            Contexte.Reglages.ClePublique = Cle.PubliqueHex();
            Contexte.Reglages.DelaisRequete = {2000, 2000};
            Contexte.Reglages.DelaisTelechargement = {2000, 2000};
            Contexte.Identite = {125, "poste", "Français"};
            Contexte.VersionTexte = "1.2.5";
            Contexte.DossierProgramme = Dossier.Racine();
            Contexte.Cycle = &Cycle;
            Fenetre.Informer = [this](const std::string& texte) {
                // Once false, the flag stays false, so a single off-thread call fails the test.
                SurLeFilGui = SurLeFilGui && QThread::currentThread() == qApp->thread();
                Messages << QString::fromStdString(texte);
            };
            Fenetre.Demander = [this](const std::string&, const std::string&) {
                SurLeFilGui = SurLeFilGui && QThread::currentThread() == qApp->thread();
                ++Questions;
                // Reponse is the user's answer to every question. Tests set it before Demarrer.
                return Reponse;
            };
            Fenetre.Fermer = [this] { ++Fermetures; };
        }
        void Offrir(const std::string& libelle) {
            Serveur.Repondre("/exe", "nouveau");
            Serveur.Repondre("/sig", Cle.Signer("nouveau"));
            // The answer carries libelle and the full URLs of /exe and /sig. The signature is made
            // over the same bytes that /exe serves.
            Serveur.Repondre("/MAJ/MAJ.php", "<<<<>MAJ<>>>>-|-" + libelle +
                                                 "-|-126-|-t-|-Pairfind.new-!-" +
                                                 Serveur.Adresse() + "/exe-!-Pairfind.new.sig-!-" +
                                                 Serveur.Adresse() + "/sig");
        }
        std::unique_ptr<TacheWeb> Demarrer(QObject* gui) {
            return std::make_unique<TacheWeb>(Contexte, false, gui, Fenetre, [this] {
                SurLeFilGui = SurLeFilGui && QThread::currentThread() == qApp->thread();
                ++Fins;
            });
        }

        DossierTemporaire Dossier;
        ServeurHttpEssai Serveur;
        CleEssai Cle;
        CycleMiseAJour Cycle;
        ContexteMiseAJour Contexte;
        FenetreMiseAJour Fenetre;
        QStringList Messages;
        int Questions = 0;
        bool Reponse = true;
        int Fermetures = 0;
        int Fins = 0;
        bool SurLeFilGui = true;
    };

  private slots:
    void ObligatoireTelechargeeEtFinSurLeFilGui() {
        Essai essai;
        essai.Offrir("obligatoire");
        QObject gui;
        auto tache = essai.Demarrer(&gui);
        // QTRY_COMPARE runs the event loop while it waits, which is how callbacks queued to the
        // GUI thread get delivered.
        QTRY_COMPARE(essai.Fins, 1);
        tache.reset();
        QCOMPARE(essai.Cycle.Etat(), CycleMiseAJour::Telechargee);
        // A mandatory update leaves ModeVerification at ModeDemarrage and asks no question.
        QCOMPARE(essai.Cycle.ModeVerification.load(), CycleMiseAJour::ModeDemarrage);
        QCOMPARE(essai.Questions, 0);
        QVERIFY(essai.SurLeFilGui);
        // The payload is written into the program folder under the name given in the answer.
        QVERIFY(std::filesystem::exists(essai.Contexte.DossierProgramme + "Pairfind.new"));
    }

    void QuestionPoseeSurLeFilGui() {
        Essai essai;
        essai.Offrir("1.2.6");
        // The question is declined, so nothing is downloaded and the cycle stays Inconnue.
        essai.Reponse = false;
        QObject gui;
        auto tache = essai.Demarrer(&gui);
        QTRY_COMPARE(essai.Fins, 1);
        QCOMPARE(essai.Questions, 1);
        QCOMPARE(essai.Cycle.Etat(), CycleMiseAJour::Inconnue);
        QVERIFY(essai.SurLeFilGui);
    }

    // The owner goes while the worker waits for an answer: the worker is
    // released, and the question is never shown.
    void DestructionPendantUneQuestion() {
        Essai essai;
        essai.Offrir("1.2.6");
        QObject gui;
        auto tache = essai.Demarrer(&gui);
        // No event is handled meanwhile, so the question stays pending.
        while (essai.Serveur.Requetes().empty()) {
            QThread::msleep(10);
        }
        // The extra pause gives the worker time to reach the question after the server has
        // replied.
        QThread::msleep(100);
        tache.reset();
        // Any question still queued would be delivered now. Questions staying at 0 shows it was
        // dropped.
        QCoreApplication::processEvents();
        QCOMPARE(essai.Questions, 0);
        QCOMPARE(essai.Cycle.Etat(), CycleMiseAJour::Inconnue);
    }
};

QTEST_MAIN(TacheWebTest)
#include "TacheWebTest.moc"
