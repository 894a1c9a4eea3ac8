/*
 * Drives the main window's online services against the local HTTP server and a test signing key.
 * It checks update cycle states, the boxes shown, the requests sent, the installation of a
 * downloaded executable, and the error reports. Each slot builds a fresh Programme in its own
 * temporary folder, where the message and question boxes are replaced by lambdas that record their
 * text. Server callbacks run on the server thread and reach the services object through a
 * BlockingQueuedConnection. That call can only run while the test thread spins an event loop,
 * which Verifier's signal spy does while it waits.
 */
#include "online/ServicesEnLigne.h"

#include "common/Messages.h"
#include "online/tests/CleEssai.h"
#include "online/tests/ServeurHttpEssai.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <filesystem>

namespace fs = std::filesystem;

// Each slot builds its own Programme, so no state carries over from one case to the next.
class ServicesEnLigneTest : public QObject {
    Q_OBJECT

  private:
    // A program folder whose Option.ini points at the test server, with the
    // main window's services over it; boxes are recorded and answered.
    struct Programme {
        Programme() {
            // All three server addresses point at the same local server, and the public key is the
            // test key's. The time limits are short so that a hung request ends quickly.
            EcrireFichier(Dossier + "Option.ini",
                          "[Internet]\r\nServeurMiseAJour=" + Serveur.Adresse() +
                              "\r\nServeurSecours=" + Serveur.Adresse() + "\r\nServeurWeb=" +
                              Serveur.Adresse() + "\r\nClePublique=" + Cle.PubliqueHex() +
                              "\r\nDelaiRequete=2\r\nDelaiTelechargement=2\r\n");
            // This plays the role of the installed executable. After an installation it is
            // expected to become Pairfind.old.
            EcrireFichier(Dossier + "Pairfind", "ancien");
            EnvironnementEnLigne environnement;
            environnement.DossierProgramme = Dossier;
            environnement.CheminExecutable = Dossier + "Pairfind";
            environnement.FichierOptions = Dossier + "Option.ini";
            environnement.VersionTexte = "1.2.5";
            environnement.VersionNumero = 125;
            environnement.Langue = [] { return std::string("Français"); };
            environnement.Informer = [this](QWidget*, const QString& texte) { Messages << texte; };
            // Only the title is recorded. The preset Reponse lets a slot refuse or accept the next
            // question.
            environnement.Demander = [this](QWidget*, const QString& titre, const QString&) {
                Questions << titre;
                return Reponse;
            };
            Services = std::make_unique<ServicesEnLigne>(&Fenetre, environnement);
        }
        void Offrir(const std::string& libelle, const std::string& version = "126") {
            // The signature is made with the same key whose public part is written in Option.ini.
            Serveur.Repondre("/exe", "nouveau");
            Serveur.Repondre("/sig", Cle.Signer("nouveau"));
            // Fields in order: marker, label (also the mandatory flag), version number, text, then
            // the executable and signature file names with their URLs on this server. A version of
            // "125" equals VersionNumero, so nothing newer is offered.
            Serveur.Repondre("/MAJ/MAJ.php", "<<<<>MAJ<>>>>-|-" + libelle + "-|-" + version +
                                                 "-|-t-|-Pairfind.new-!-" + Serveur.Adresse() +
                                                 "/exe-!-Pairfind.new.sig-!-" + Serveur.Adresse() +
                                                 "/sig");
        }
        // Runs a check to its end.
        void Verifier(bool enregistrementDemande = false) {
            // The spy is created before the start so that a fast finish is not missed. Its wait
            // runs the event loop, which lets blocking queued calls from the server thread
            // proceed.
            QSignalSpy fin(Services.get(), &ServicesEnLigne::TacheWebTerminee);
            Services->DemarrerTacheWeb(enregistrementDemande);
            // A failed QVERIFY returns only from this helper; the slot goes on to its own checks.
            QVERIFY(fin.wait(10000));
        }
        [[nodiscard]] std::string Contenu(const std::string& nom) const {
            return ContenuFichier(Dossier + nom);
        }

        DossierTemporaire Temporaire;
        const std::string Dossier = Temporaire.Racine();
        ServeurHttpEssai Serveur;
        CleEssai Cle;
        QWidget Fenetre;
        QStringList Messages;
        QStringList Questions;
        bool Reponse = true;
        // Services is declared last, so it is destroyed first, before the window, the key, the
        // server and the temporary folder it relies on.
        std::unique_ptr<ServicesEnLigne> Services;
    };

    static QString M(int numero) { return QString::fromStdString(Message(numero)); }

  private slots:
    void DemarrageAJourSilencieux() {
        Programme p;
        // The offered version equals the running one (125), so the start-up check ends in AJour
        // without showing any box.
        p.Offrir("x", "125");
        p.Verifier();
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::AJour);
        QCOMPARE(p.Services->MiseAJour.ModeVerification.load(), CycleMiseAJour::ModeDemarrage);
        QVERIFY(p.Messages.isEmpty());
        QVERIFY(!p.Services->TacheWebEnCours());
        // Later manual checks only repeat 404, without a request.
        p.Services->Misejour1Click();
        p.Services->Misejour1Click();
        QCOMPARE(p.Messages, (QStringList{M(404), M(404)}));
        // Only the start-up request reached the server.
        QCOMPARE(p.Serveur.Requetes().size(), size_t(1));
    }

    void ExecutionAutomatiqueSansRequete() {
        Programme p;
        p.Offrir("x", "125");
        // With an automatic start requested, the check ends without contacting any server and
        // stays in start-up mode.
        p.Verifier(true);
        QVERIFY(p.Serveur.Requetes().empty());
        QCOMPARE(p.Services->MiseAJour.ModeVerification.load(), CycleMiseAJour::ModeDemarrage);
    }

    void DemandePendantLePassageDeDemarrage() {
        Programme p;
        // "garbage" has no marker, so a fallback check is needed. The callback holds the request
        // open while the click runs on the services object's thread.
        p.Serveur.Repondre("/MAJ/MAJ.php",
                           ServeurHttpEssai::Reponse{200, "garbage", false, [&p] {
                                                         // The user asks while the start-up pass
                                                         // waits.
                                                         QMetaObject::invokeMethod(
                                                             p.Services.get(),
                                                             [&p] { p.Services->Misejour1Click(); },
                                                             Qt::BlockingQueuedConnection);
                                                     }});
        p.Verifier();
        // One worker, and it reports as a manual check: 405.
        QCOMPARE(p.Messages, QStringList{M(405)});
        // Two requests reached the server during the single pass.
        QCOMPARE(p.Serveur.Requetes().size(), size_t(2));
    }

    void DemandePendantLeTelechargement() {
        Programme p;
        // A mandatory offer starts the download without any question.
        p.Offrir("obligatoire");
        // The click arrives while /exe is being served, that is, in the middle of the download.
        p.Serveur.Repondre("/exe",
                           ServeurHttpEssai::Reponse{200, "nouveau", false, [&p] {
                                                         QMetaObject::invokeMethod(
                                                             p.Services.get(),
                                                             [&p] { p.Services->Misejour1Click(); },
                                                             Qt::BlockingQueuedConnection);
                                                     }});
        p.Verifier();
        QCOMPARE(p.Messages, QStringList{M(406)});
        // The download still completes.
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::Telechargee);
    }

    void RelanceDemandeeApresTelechargement() {
        Programme p;
        p.Offrir("obligatoire");
        p.Verifier();
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::Telechargee);
        QSignalSpy fermeture(p.Services.get(), &ServicesEnLigne::FermetureDemandee);
        // The refusal keeps the state and emits no close request. Accepting the same question
        // (message 407) on the next click moves the state to Relancer and asks for one close.
        p.Reponse = false;
        p.Services->Misejour1Click();
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::Telechargee);
        QCOMPARE(fermeture.count(), 0);
        p.Reponse = true;
        p.Services->Misejour1Click();
        QCOMPARE(p.Questions, (QStringList{M(407), M(407)}));
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::Relancer);
        QCOMPARE(fermeture.count(), 1);
        // 3: nothing more happens.
        p.Services->Misejour1Click();
        // The third click asks no further question.
        QCOMPARE(p.Questions.size(), 2);
    }

    void FermeturePendantLeTelechargementPuisInstallation() {
        Programme p;
        p.Offrir("1.2.6");
        // A close attempted during the download is refused. Once the download has finished, the
        // deferred close is requested exactly once.
        p.Serveur.Repondre("/exe", ServeurHttpEssai::Reponse{
                                       200, "nouveau", false, [&p] {
                                           QMetaObject::invokeMethod(
                                               p.Services.get(),
                                               [&p] { QVERIFY(p.Services->FermetureRefusee()); },
                                               Qt::BlockingQueuedConnection);
                                       }});
        QSignalSpy fermeture(p.Services.get(), &ServicesEnLigne::FermetureDemandee);
        p.Verifier();
        QCOMPARE(fermeture.count(), 1);
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::Telechargee);
        // The close that follows.
        QVERIFY(!p.Services->FermetureRefusee());
        // Installing replaces the executable with the downloaded content, keeps the previous one
        // as Pairfind.old and removes Pairfind.new.
        p.Services->InstallerMiseAJour();
        p.Services->ArreterTacheWeb();
        QCOMPARE(p.Contenu("Pairfind"), std::string("nouveau"));
        QCOMPARE(p.Contenu("Pairfind.old"), std::string("ancien"));
        QVERIFY(!fs::exists(p.Dossier + "Pairfind.new"));
    }

    // The worker ends without finishing (its target cannot be created)
    // while the window waits to close: the close completes, nothing installed.
    void FinSansTelechargementTermineApresFermeture() {
        Programme p;
        // A non-empty directory occupies the name Pairfind.new, so the downloaded file cannot be
        // created there.
        fs::create_directories(p.Dossier + "Pairfind.new/plein");
        p.Offrir("1.2.6");
        // This answer lists only the executable, with no signature file.
        p.Serveur.Repondre("/MAJ/MAJ.php", ServeurHttpEssai::Reponse{
                                               200,
                                               "<<<<>MAJ<>>>>-|-1.2.6-|-126-|-t-|-Pairfind.new-!-" +
                                                   p.Serveur.Adresse() + "/exe",
                                               false,
                                               {}});
        p.Serveur.Repondre("/exe", "nouveau");
        QSignalSpy fermeture(p.Services.get(), &ServicesEnLigne::FermetureDemandee);
        // Starting the download by hand marks it as under way, so the close is refused.
        p.Services->MiseAJour.DebutTelechargement();
        QVERIFY(p.Services->FermetureRefusee());
        // A state of 4 here stands for a close made during the download.
        p.Verifier();
        // The cycle falls back to Inconnue, and the refused close is still requested once.
        QCOMPARE(p.Services->MiseAJour.Etat(), CycleMiseAJour::Inconnue);
        QCOMPARE(fermeture.count(), 1);
    }

    void LectureSeuleRienNEstInstalle() {
        Programme p;
        p.Offrir("obligatoire");
        p.Verifier();
        // A downloaded file is put in place, so only the read-only folder stands in the way of
        // installing.
        EcrireFichier(p.Dossier + "Pairfind.new", "nouveau");
        EnvironnementEnLigne environnement;
        environnement.DossierProgramme = p.Dossier;
        environnement.CheminExecutable = p.Dossier + "Pairfind";
        environnement.FichierOptions = p.Dossier + "Option.ini";
        // The folder is reported as not writable for this second services object.
        environnement.DossierModifiable = [] { return false; };
        environnement.Informer = [&p](QWidget*, const QString& texte) { p.Messages << texte; };
        ServicesEnLigne lectureSeule(&p.Fenetre, environnement);
        // The cycle is driven by hand through the end of the download and a "no" answer; the
        // returned values are not needed.
        lectureSeule.MiseAJour.DebutTelechargement();
        static_cast<void>(lectureSeule.MiseAJour.FinTelechargement());
        static_cast<void>(lectureSeule.MiseAJour.Reponse(false));
        lectureSeule.InstallerMiseAJour();
        // The executable keeps its old content.
        QCOMPARE(p.Contenu("Pairfind"), std::string("ancien"));
    }

    void SignalementsEnvoyes() {
        Programme p;
        // The six numbers appear in the URL in the order of the braced values.
        p.Services->SignalerErreurRecherche({7, 2, 1, 0, 3, 0});
        p.Services->SignalerErreurImportation(1);
        // The owner goes: the last report still leaves before it is gone.
        p.Services.reset();
        const auto requetes = p.Serveur.Requetes();
        // Both reports arrived, in the order they were made.
        QCOMPARE(requetes.size(), size_t(2));
        QCOMPARE(requetes[0],
                 std::string("/COLLECTE/collecte.php?raison=bug&version=125&nbfichier=7"
                             "&nbdouble=2&avancement=1&nbRelanceA=0&nbRelanceR=3"
                             "&nbRelanceMI=0"));
        QCOMPARE(requetes[1], std::string("/COLLECTE/collecte.php?raison=bugImportation"
                                          "&version=125&avancement=1"));
    }
};

QTEST_MAIN(ServicesEnLigneTest)
#include "ServicesEnLigneTest.moc"
