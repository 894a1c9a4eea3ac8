/*
 * Runs the built program as a separate process from a temporary program folder with every display
 * variable removed. It checks what an unattended "hidden DIR OUT [log]" run leaves behind: the
 * list as CSV, HTML or INI, the log beside it, standard error and the exit code. Installation
 * copies the executable and lays out small data folders. Demarrer, Lancer and Attendre start the
 * program, wait up to 60 s and keep its exit code and standard error for Code and Erreurs. The
 * signal tests search two 2 GiB files and use /proc to wait until the process catches SIGINT and
 * SIGTERM before sending either.
 */
#include "common/FormaterNombre.h"
#include "common/Messages.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <fstream>
#include <string>

namespace {

// The built executable copied into a program folder of its own, run with no
// display at all, as on a server (no XDG_RUNTIME_DIR either).
class Installation {
  public:
    // donnees holds two "bonjour" files, a.txt and sous/b.txt, which are duplicates, and "c,
    // d.txt" on its own; vide is empty, and maison is the default HOME.
    Installation() {
        QFile::copy(QStringLiteral(PAIRFIND_EXECUTABLE), Chemin(QStringLiteral("Pairfind")));
        QDir(Chemin(QString())).mkpath(QStringLiteral("donnees/sous"));
        QDir(Chemin(QString())).mkpath(QStringLiteral("vide"));
        QDir(Chemin(QString())).mkpath(QStringLiteral("maison"));
        Ecrire(QStringLiteral("donnees/a.txt"), "bonjour");
        Ecrire(QStringLiteral("donnees/sous/b.txt"), "bonjour");
        Ecrire(QStringLiteral("donnees/c, d.txt"), "autre chose");
    }

    // Path of nom inside the temporary folder; it is used with an empty name as the installation
    // folder itself.
    [[nodiscard]] QString Chemin(const QString& nom) const {
        return QString::fromStdString(m_dossier.Chemin(nom.toStdString()));
    }

    // QVERIFY here returns from this helper on failure and marks the test failed, but the calling
    // test goes on.
    void Ecrire(const QString& nom, const QByteArray& contenu) const {
        QVERIFY(EcrireFichier(Chemin(nom).toStdString(), contenu.toStdString()));
    }

    [[nodiscard]] QByteArray Lire(const QString& nom) const {
        return QByteArray::fromStdString(ContenuFichier(Chemin(nom).toStdString()));
    }

    // Starts the program with no display, HOME in `maison` (default: the
    // folder "maison" of the installation).
    void Demarrer(QProcess& processus, const QStringList& arguments, const QString& maison = {}) {
        // Starts from the test's own environment and removes the display variables and
        // XDG_RUNTIME_DIR, so the program starts with no display.
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environnement.remove(QString::fromLatin1(variable));
        environnement.insert(QStringLiteral("HOME"),
                             maison.isEmpty() ? Chemin(QStringLiteral("maison")) : maison);
        processus.setProcessEnvironment(environnement);
        // The working directory is the installation folder, so a relative output name such as
        // uniques.csv is written there.
        processus.setWorkingDirectory(Chemin(QString()));
        processus.start(Chemin(QStringLiteral("Pairfind")), arguments);
    }

    // Runs the program to its end; false when it had to be killed.
    bool Lancer(const QStringList& arguments, const QString& maison = {}) {
        QProcess processus;
        Demarrer(processus, arguments, maison);
        return Attendre(processus);
    }

    // Waits for the end of a program started by Demarrer; false when it had
    // to be killed or ended on a signal.
    bool Attendre(QProcess& processus) {
        // After 60 s the process is killed and waited for; Code and Erreurs keep their earlier
        // values, -1 and empty on a fresh Installation.
        if (!processus.waitForFinished(60000)) {
            processus.kill();
            processus.waitForFinished();
            return false;
        }
        m_code = processus.exitCode();
        m_erreurs = QString::fromUtf8(processus.readAllStandardError());
        // A process that ended on a signal returns false even though its code was read.
        return processus.exitStatus() == QProcess::NormalExit;
    }

    [[nodiscard]] int Code() const { return m_code; }
    [[nodiscard]] const QString& Erreurs() const { return m_erreurs; }

  private:
    DossierTemporaire m_dossier;
    int m_code = -1;
    QString m_erreurs;
};

QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}

// The process catches SIGINT and SIGTERM (SigCgt of /proc/PID/status).
bool CaptureLesSignaux(qint64 pid) {
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(etat, ligne))
        if (ligne.rfind("SigCgt:", 0) == 0) {
            const unsigned long long masque = std::stoull(ligne.substr(7), nullptr, 16);
            // SigCgt is a hexadecimal mask where bit n-1 stands for signal n. SIGINT 2 and SIGTERM
            // 15 give bits 1 and 14 (mask 0x4002), and both must be set.
            const unsigned long long attendus = (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1));
            return (masque & attendus) == attendus;
        }
    // A missing status file or SigCgt line, as once the process has ended, counts as not catching.
    return false;
}

// Two sparse files of 2 GiB of zeros: comparing them takes long enough to
// stop the search while it runs.
void EcrireGrandsFichiersEgaux(const Installation& installation) {
    QDir(installation.Chemin(QString())).mkpath(QStringLiteral("grands"));
    for (const QString& nom : {QStringLiteral("grands/un"), QStringLiteral("grands/deux")}) {
        QFile fichier(installation.Chemin(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        // resize to 2 << 30 bytes, 2 GiB, lengthens each empty file without writing any data, so
        // both hold only zeros.
        QVERIFY(fichier.resize(qint64{2} << 30));
    }
}

// Starts a search of the large files with a report, and waits until the
// program catches the signals (it does so just before the search starts).
void DemarrerLongueRecherche(Installation& installation, QProcess& processus) {
    EcrireGrandsFichiersEgaux(installation);
    installation.Demarrer(
        processus, {QStringLiteral("hidden"), installation.Chemin(QStringLiteral("grands")),
                    installation.Chemin(QStringLiteral("liste.csv")), QStringLiteral("log")});
    QVERIFY(processus.waitForStarted());
    // Polls for up to 30 s: sending a signal before the handlers are installed would simply kill
    // the process instead of cancelling the search.
    QTRY_VERIFY_WITH_TIMEOUT(CaptureLesSignaux(processus.processId()), 30000);
}

} // namespace

// The unattended run of the real program: "Pairfind hidden DIR OUT".
class ExecutionAutomatiqueTest : public QObject {
    Q_OBJECT
  private slots:
    void ecritLaListe_data();
    void ecritLaListe();
    void critereDesReglages();
    void journal();
    void sortieDansLeDossierCherche();
    void rienATrouverNEcritRien();
    void aucunDossierAfficheLeMessage9();
    void argumentInvalideNeChercheRien_data();
    void argumentInvalideNeChercheRien();
    void unSignalAnnuleLaRecherche_data();
    void unSignalAnnuleLaRecherche();
    void unSecondSignalTermineAussitot();
};

void ExecutionAutomatiqueTest::ecritLaListe_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("ligne");
    // After the name, the CSV and HTML rows show the file's size, 7 for "bonjour"; the INI row
    // gives the file path under its group.
    QTest::newRow("csv") << "liste.csv" << QByteArray("Pairfind - ") << QByteArray(",1,a.txt,7,");
    QTest::newRow("html") << "liste.html" << QByteArray("<html><head><title>Pairfind - ")
                          << QByteArray("<tr><td>a.txt</td><td>");
    QTest::newRow("ini") << "liste.ini" << QByteArray("[1]\r\n1=") << QByteArray("/a.txt\r\n");
}

void ExecutionAutomatiqueTest::ecritLaListe() {
    QFETCH(QString, nom);
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, ligne);
    Installation installation;
    // This run is made with system-file protection set off in Option.ini.
    installation.Ecrire(QStringLiteral("Option.ini"),
                        "[Filtre]\r\nProtéger les fichiers systèmes=0\r\n");
    QVERIFY(installation.Lancer({QStringLiteral("hidden"),
                                 installation.Chemin(QStringLiteral("donnees")),
                                 installation.Chemin(nom)}));
    QCOMPARE(installation.Code(), 0);
    QCOMPARE(installation.Erreurs(), QString());
    const QByteArray liste = installation.Lire(nom);
    QVERIFY2(liste.startsWith(debut), liste.left(100).constData());
    QVERIFY2(liste.contains(ligne), liste.constData());
    QVERIFY(liste.contains("b.txt"));
    // "c, d.txt" has no duplicate, so it is absent from every format of the duplicates list.
    QVERIFY(!liste.contains("c, d.txt"));
    // Every format ends with CRLF, and Option.ini is still there and not empty after the run.
    QVERIFY(liste.endsWith("\r\n"));
    QVERIFY(!installation.Lire(QStringLiteral("Option.ini")).isEmpty());
}

void ExecutionAutomatiqueTest::critereDesReglages() {
    Installation installation;
    installation.Ecrire(QStringLiteral("Option.ini"),
                        "[Analyse]\r\nRechercheFichiersUniques=1\r\n");
    QVERIFY(installation.Lancer({QStringLiteral("hidden"),
                                 installation.Chemin(QStringLiteral("donnees")),
                                 QStringLiteral("uniques.csv")}));
    const QByteArray liste = installation.Lire(QStringLiteral("uniques.csv"));
    QVERIFY2(liste.contains(",c, d.txt,11,"), liste.constData());
    QVERIFY(!liste.contains("a.txt"));
}

void ExecutionAutomatiqueTest::journal() {
    Installation installation;
    QVERIFY(installation.Lancer(
        {QStringLiteral("hidden"), installation.Chemin(QStringLiteral("donnees")),
         installation.Chemin(QStringLiteral("liste.csv")), QStringLiteral("log")}));
    QCOMPARE(installation.Code(), 0);
    const QString journal =
        QString::fromUtf8(installation.Lire(QStringLiteral("liste.csv.log.txt")));
    // The log written after the list's name plus ".log.txt" begins with message 30, contains
    // message 53 and ends with ")".
    QVERIFY2(journal.startsWith(Texte(30) + QStringLiteral("\r\n")), qPrintable(journal));
    QVERIFY(journal.contains(Texte(53) + QStringLiteral("\r\n")));
    QVERIFY(journal.endsWith(QStringLiteral(")\r\n")));
    // The pattern finds any \n that does not follow \r, so every line break must be CRLF.
    QVERIFY(!journal.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    QVERIFY(!installation.Lire(QStringLiteral("liste.csv")).isEmpty());
}

// The list and its report are written over once the search ends: they are
// left out of it, so the list never calls them copies of files they no
// longer match (deleting "the copy" would lose the only one).
void ExecutionAutomatiqueTest::sortieDansLeDossierCherche() {
    Installation installation;
    installation.Ecrire(QStringLiteral("donnees/garde.csv"), "ancienne liste");
    installation.Ecrire(QStringLiteral("donnees/copie.csv"), "ancienne liste");
    installation.Ecrire(QStringLiteral("donnees/garde.csv.log.txt"), "ancien rapport");
    installation.Ecrire(QStringLiteral("donnees/copie.txt"), "ancien rapport");
    QVERIFY(installation.Lancer(
        {QStringLiteral("hidden"), installation.Chemin(QStringLiteral("donnees")),
         installation.Chemin(QStringLiteral("donnees/garde.csv")), QStringLiteral("log")}));
    QCOMPARE(installation.Code(), 0);
    QCOMPARE(installation.Erreurs(), QString());
    const QByteArray liste = installation.Lire(QStringLiteral("donnees/garde.csv"));
    QVERIFY2(liste.contains(",1,a.txt,7,"), liste.constData());
    QVERIFY(liste.contains(",1,b.txt,7,"));
    QVERIFY(!liste.contains("copie"));
    QVERIFY(!liste.contains("garde"));
    const QString journal =
        QString::fromUtf8(installation.Lire(QStringLiteral("donnees/garde.csv.log.txt")));
    // The log counts 5 included files: the seven in donnees less garde.csv and its log. copie.csv
    // and copie.txt then have no match and stay out of the list.
    QVERIFY2(journal.contains(QStringLiteral(" ¤ Inclus dans la recherche : ") +
                              QString::fromStdString(FormaterNombre(5, "### ### ##0")) +
                              QStringLiteral(" (")),
             qPrintable(journal));
}

// An empty folder finds nothing, so no list is created, and the exit code is still 0 with nothing
// on standard error.
void ExecutionAutomatiqueTest::rienATrouverNEcritRien() {
    Installation installation;
    QVERIFY(
        installation.Lancer({QStringLiteral("hidden"), installation.Chemin(QStringLiteral("vide")),
                             installation.Chemin(QStringLiteral("liste.csv"))}));
    QCOMPARE(installation.Code(), 0);
    QCOMPARE(installation.Erreurs(), QString());
    QVERIFY(!QFile::exists(installation.Chemin(QStringLiteral("liste.csv"))));
}

void ExecutionAutomatiqueTest::aucunDossierAfficheLeMessage9() {
    Installation installation;
    // Only the output is given, with HOME pointing to a folder that does not exist, so no folder
    // is searched.
    QVERIFY(installation.Lancer({QStringLiteral("hidden"), QStringLiteral("liste.csv")},
                                installation.Chemin(QStringLiteral("nulle-part"))));
    QCOMPARE(installation.Code(), 0);
    // Message 9 and a newline are written to standard error, the exit code stays 0, and no list is
    // written.
    QCOMPARE(installation.Erreurs(), Texte(9) + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(installation.Chemin(QStringLiteral("liste.csv"))));
}

void ExecutionAutomatiqueTest::argumentInvalideNeChercheRien_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("avecDossierValide");
    // An absent folder alone, an absent folder followed by a valid one, and an existing file that
    // is not a list are all refused.
    QTest::newRow("dossier absent") << "absent" << false;
    QTest::newRow("dossier absent et dossier valide") << "absent" << true;
    QTest::newRow("fichier qui n'est pas une liste") << "donnees/a.txt" << true;
}

// Nobody sees which folders an unattended run searched: a folder argument
// that means nothing stops the run before anything is searched or written.
void ExecutionAutomatiqueTest::argumentInvalideNeChercheRien() {
    QFETCH(QString, argument);
    QFETCH(bool, avecDossierValide);
    Installation installation;
    const QString invalide = installation.Chemin(argument);
    QStringList arguments{QStringLiteral("hidden"), invalide};
    if (avecDossierValide)
        arguments << installation.Chemin(QStringLiteral("donnees"));
    arguments << installation.Chemin(QStringLiteral("liste.csv")) << QStringLiteral("log");
    QVERIFY(installation.Lancer(arguments));
    QCOMPARE(installation.Code(), 0);
    // Each bad argument yields "Invalid parameter :" and its full path, even when a valid folder
    // follows; neither list nor log is created.
    QCOMPARE(installation.Erreurs(),
             QStringLiteral("Invalid parameter :\n") + invalide + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(installation.Chemin(QStringLiteral("liste.csv"))));
    QVERIFY(!QFile::exists(installation.Chemin(QStringLiteral("liste.csv.log.txt"))));
}

void ExecutionAutomatiqueTest::unSignalAnnuleLaRecherche_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int{SIGINT};
    QTest::newRow("SIGTERM") << int{SIGTERM};
}

// A signal takes the cancel path: the search stops, the report says so and
// is written whole; nothing was found, so no list is written.
void ExecutionAutomatiqueTest::unSignalAnnuleLaRecherche() {
    QFETCH(int, signal);
    Installation installation;
    QProcess processus;
    DemarrerLongueRecherche(installation, processus);
    // The signal goes straight to the process; the run still exits normally with code 0, and the
    // log holds message 16 and ends with ")".
    QCOMPARE(::kill(static_cast<pid_t>(processus.processId()), signal), 0);
    QVERIFY(installation.Attendre(processus));
    QCOMPARE(installation.Code(), 0);
    const QString journal =
        QString::fromUtf8(installation.Lire(QStringLiteral("liste.csv.log.txt")));
    QVERIFY2(journal.contains(Texte(16) + QStringLiteral("\r\n")), qPrintable(journal));
    QVERIFY(journal.endsWith(QStringLiteral(")\r\n")));
    QVERIFY(!QFile::exists(installation.Chemin(QStringLiteral("liste.csv"))));
}

// The second signal ends the process at once: it dies of it.
void ExecutionAutomatiqueTest::unSecondSignalTermineAussitot() {
    Installation installation;
    QProcess processus;
    DemarrerLongueRecherche(installation, processus);
    const auto pid = static_cast<pid_t>(processus.processId());
    // SIGTERM then SIGINT with no pause: the first starts the cancel, and the second ends the
    // process, which QProcess reports as CrashExit, before any list is written.
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QCOMPARE(::kill(pid, SIGINT), 0);
    QVERIFY(processus.waitForFinished(60000));
    QCOMPARE(processus.exitStatus(), QProcess::CrashExit);
    QVERIFY(!QFile::exists(installation.Chemin(QStringLiteral("liste.csv"))));
}

// QTEST_GUILESS_MAIN suffices because this test shows no widgets; only the child process is the
// program.
QTEST_GUILESS_MAIN(ExecutionAutomatiqueTest)
#include "ExecutionAutomatiqueTest.moc"
