// An update from end to end on real files: the built program copied into a
// temporary program folder, a signed new version of it offered by a server
// on 127.0.0.1, installed when the window closes, and started again.
#include "app/tests/ProgrammeTemporaire.h"
#include "common/Messages.h"
#include "online/ServicesEnLigne.h"
#include "online/tests/CleEssai.h"
#include "online/tests/ServeurHttpEssai.h"

#include <QSignalSpy>
#include <QtTest>
#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

class MiseAJourFenetreTest : public QObject {
    Q_OBJECT

  private:
    struct Essai {
        Essai() {
            fs::copy_file(PAIRFIND_EXECUTABLE, Programme.Dossier() + "Pairfind");
            fs::copy_file(PAIRFIND_MODULE_FENETRES,
                          Programme.Dossier() +
                              fs::path(PAIRFIND_MODULE_FENETRES).filename().string());
            Ancien = Lire("Pairfind");
            // Bytes after the end of an executable change nothing to how it runs.
            Nouveau = Ancien + "nouvelle version";
            Programme.Ecrire(Programme.Options(),
                             "[Internet]\r\nServeurMiseAJour=" + Serveur.Adresse() +
                                 "\r\nServeurSecours=" + Serveur.Adresse() +
                                 "\r\nClePublique=" + Cle.PubliqueHex() + "\r\n");
            Serveur.Repondre("/exe", Nouveau);
            RedirigerQuestions([this](const QString&, const QString& titre) {
                Questions << titre;
                return true;
            });
        }
        ~Essai() {
            RedirigerQuestions({});
            Terminer(ProcessusRelance());
        }
        void Offrir(const std::string& libelle, const std::string& signature) {
            Serveur.Repondre("/sig", signature);
            Serveur.Repondre("/MAJ/MAJ.php", "<<<<>MAJ<>>>>-|-" + libelle +
                                                 "-|-126-|-Corrections-|-Pairfind.new-!-" +
                                                 Serveur.Adresse() + "/exe-!-Pairfind.new.sig-!-" +
                                                 Serveur.Adresse() + "/sig");
        }
        std::unique_ptr<TForm1> Ouvrir() {
            auto fenetre = Programme.Ouvrir();
            fenetre->EnLigne().DefinirExecutable(Programme.Dossier() + "Pairfind");
            return fenetre;
        }
        [[nodiscard]] std::string Lire(const std::string& nom) const {
            return ContenuFichier(Programme.Dossier() + nom);
        }
        // The program started from the folder by the restart, if any.
        [[nodiscard]] pid_t ProcessusRelance() const {
            const fs::path executable = fs::path(Programme.Dossier()) / "Pairfind";
            std::error_code erreur;
            for (const auto& entree : fs::directory_iterator("/proc", erreur)) {
                const auto cible = fs::read_symlink(entree.path() / "exe", erreur);
                if (!erreur && cible == executable) {
                    return static_cast<pid_t>(std::stol(entree.path().filename().string()));
                }
            }
            return 0;
        }
        static void Terminer(pid_t processus) {
            if (processus <= 0) {
                return;
            }
            ::kill(processus, SIGKILL);
            const std::string dossier = "/proc/" + std::to_string(processus);
            for (int i = 0; i < 500 && fs::exists(dossier + "/exe"); ++i) {
                QThread::msleep(10);
            }
        }

        ProgrammeTemporaire Programme;
        ServeurHttpEssai Serveur;
        CleEssai Cle;
        std::string Ancien;
        std::string Nouveau;
        QStringList Questions;
    };

  private slots:
    // "Yes" to both questions: downloaded, installed at the close that the
    // second answer asks for, and the new program started.
    void InstalleeEtRelancee() {
        Essai essai;
        essai.Offrir("1.2.6", essai.Cle.Signer(essai.Nouveau));
        // Left by an earlier update: the next start of the program removes it.
        essai.Programme.Ecrire(essai.Programme.Dossier() + "delMe", "plus ancien");
        auto fenetre = essai.Ouvrir();
        QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
        QVERIFY(fermee.wait(20000));
        QCOMPARE(essai.Questions, (QStringList{QString::fromStdString(Message(400)),
                                               QString::fromStdString(Message(407))}));
        QVERIFY(essai.Lire("Pairfind") == essai.Nouveau);
        QVERIFY(essai.Lire("Pairfind.old") == essai.Ancien);
        QVERIFY(!fs::exists(essai.Programme.Dossier() + "Pairfind.new"));
        QVERIFY(!fs::exists(essai.Programme.Dossier() + "Pairfind.new.sig"));
        QVERIFY((fs::status(essai.Programme.Dossier() + "Pairfind").permissions() &
                 fs::perms::owner_exec) != fs::perms::none);
        // The new program was started: its entry removes delMe.
        QTRY_VERIFY_WITH_TIMEOUT(!fs::exists(essai.Programme.Dossier() + "delMe"), 20000);
    }

    // A mandatory update asks nothing, keeps the old program as delMe and is
    // installed at the next close, without a restart.
    void ObligatoireInstalleeALaFermeture() {
        Essai essai;
        essai.Offrir("obligatoire", essai.Cle.Signer(essai.Nouveau));
        auto fenetre = essai.Ouvrir();
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->EnLigne().MiseAJour.Etat(), CycleMiseAJour::Telechargee,
                                  20000);
        QVERIFY(essai.Questions.isEmpty());
        fenetre->close();
        QVERIFY(essai.Lire("Pairfind") == essai.Nouveau);
        // Not started again: delMe stays until the next start.
        QVERIFY(essai.Lire("delMe") == essai.Ancien);
        QTest::qWait(200);
        QCOMPARE(essai.ProcessusRelance(), pid_t(0));
    }

    void MauvaiseSignatureRienInstalle() {
        Essai essai;
        CleEssai autre;
        essai.Offrir("1.2.6", autre.Signer(essai.Nouveau));
        auto fenetre = essai.Ouvrir();
        QTRY_COMPARE_WITH_TIMEOUT(essai.Programme.Messages(),
                                  QStringList{QString::fromStdString(Message(409))}, 20000);
        QTRY_VERIFY(!fenetre->EnLigne().TacheWebEnCours());
        QCOMPARE(fenetre->EnLigne().MiseAJour.Etat(), CycleMiseAJour::Inconnue);
        fenetre->close();
        QVERIFY(essai.Lire("Pairfind") == essai.Ancien);
        QVERIFY(!fs::exists(essai.Programme.Dossier() + "Pairfind.new"));
        QVERIFY(!fs::exists(essai.Programme.Dossier() + "Pairfind.old"));
        QCOMPARE(essai.ProcessusRelance(), pid_t(0));
    }

    // The window closed while the download runs: it disappears, the close is
    // put off, and once the download ends the update is installed and the
    // program ends without restarting.
    void FermeturePendantLeTelechargement() {
        Essai essai;
        essai.Offrir("1.2.6", essai.Cle.Signer(essai.Nouveau));
        std::unique_ptr<TForm1> fenetre;
        essai.Serveur.Repondre("/exe",
                               ServeurHttpEssai::Reponse{200, essai.Nouveau, false, [&fenetre] {
                                                             QMetaObject::invokeMethod(
                                                                 fenetre.get(), &QWidget::close,
                                                                 Qt::BlockingQueuedConnection);
                                                         }});
        fenetre = essai.Ouvrir();
        fenetre->show();
        QSignalSpy fermee(fenetre.get(), &TForm1::Fermee);
        QVERIFY(fermee.wait(20000));
        QVERIFY(!fenetre->isVisible());
        QCOMPARE(essai.Questions, QStringList{QString::fromStdString(Message(400))});
        QVERIFY(essai.Lire("Pairfind") == essai.Nouveau);
        QVERIFY(essai.Lire("Pairfind.old") == essai.Ancien);
        QTest::qWait(200);
        QCOMPARE(essai.ProcessusRelance(), pid_t(0));
    }
};

QTEST_MAIN(MiseAJourFenetreTest)
#include "MiseAJourFenetreTest.moc"
