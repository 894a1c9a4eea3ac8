/*
 * Connects the main window to the update worker, the shared CycleMiseAJour, the installation and
 * restart at close, and the problem reports. Each worker gets a context rebuilt from Option.ini
 * and the environment, and its end is matched against a generation count so that a worker stopped
 * on purpose is ignored.
 */
#include "online/ServicesEnLigne.h"

#include "common/FichierIni.h"
#include "common/Messages.h"
#include "online/InstallationMiseAJour.h"
#include "online/MiseAJour.h"
#include "online/Signalement.h"
#include "online/TForm6.h"
#include "online/TacheWeb.h"
#include "platform/NomOrdinateur.h"

#include <QDir>
#include <QProcess>
#include <QWidget>
#include <unistd.h>

namespace {

QString Q(const std::string& texte) {
    return QString::fromStdString(texte);
}

// The question after a download, asked again by a manual check.
std::string QuestionRelance() {
    return Message(407) + ".\n\n" + Message(408);
}

} // namespace

ServicesEnLigne::ServicesEnLigne(QWidget* fenetre, EnvironnementEnLigne environnement)
    : QObject(fenetre), m_fenetre(fenetre), m_environnement(std::move(environnement)) {
    // Without a test from the window, the folder's writability is checked anew at each call, from
    // a copy of its path.
    if (!m_environnement.DossierModifiable) {
        m_environnement.DossierModifiable = [dossier = m_environnement.DossierProgramme] {
            return ::access(dossier.c_str(), W_OK) == 0;
        };
    }
}

ServicesEnLigne::~ServicesEnLigne() = default;

ReglagesEnLigne ServicesEnLigne::Reglages() const {
    // Option.ini is read again on every call, so an edited setting applies at the next request.
    return LireReglagesEnLigne(FichierIni(m_environnement.FichierOptions));
}

IdentiteProgramme ServicesEnLigne::Identite() const {
    return {m_environnement.VersionNumero, NomOrdinateur(),
            m_environnement.Langue ? m_environnement.Langue() : std::string()};
}

ContexteMiseAJour ServicesEnLigne::Contexte() {
    ContexteMiseAJour contexte;
    contexte.Reglages = Reglages();
    contexte.Identite = Identite();
    contexte.VersionTexte = m_environnement.VersionTexte;
    contexte.DossierProgramme = m_environnement.DossierProgramme;
    // dirName gives the last part of the path, here the executable's file name, which the download
    // must then never write.
    contexte.NomExecutable = QDir(Q(m_environnement.CheminExecutable)).dirName().toStdString();
    // Evaluated once per worker; InstallerMiseAJour calls the test again at close.
    contexte.DossierModifiable = m_environnement.DossierModifiable();
    contexte.MessageLectureSeule = TexteFenetre("Misejour1.LectureSeule");
    // The worker and the window share this one cycle object.
    contexte.Cycle = &MiseAJour;
    return contexte;
}

void ServicesEnLigne::DemarrerTacheWeb(bool enregistrementDemande) {
    FenetreMiseAJour fenetre;
    fenetre.Informer = [this](const std::string& texte) {
        m_environnement.Informer(m_fenetre, Q(texte));
    };
    fenetre.Demander = [this](const std::string& titre, const std::string& texte) {
        return m_environnement.Demander(m_fenetre, Q(titre), Q(texte));
    };
    fenetre.Fermer = [this] { emit FermetureDemandee(); };
    // The end handler knows which worker ended: one stopped on purpose has
    // nothing more to say.
    m_tache = std::make_unique<TacheWeb>(Contexte(), enregistrementDemande, this, fenetre,
                                         [this, tache = ++m_generation] { FinTacheWeb(tache); });
}

void ServicesEnLigne::FinTacheWeb(int tache) {
    // For example a start sets the generation to 1; ArreterTacheWeb raises it to 2, so the end
    // handler carrying 1 returns here without touching the cycle or signalling.
    if (tache != m_generation) {
        return;
    }
    if (MiseAJour.AbandonTelechargement()) {
        emit FermetureDemandee();
    }
    // The worker is released before the signal, so TacheWebEnCours is false when the window's
    // handler runs.
    m_tache.reset();
    emit TacheWebTerminee();
}

void ServicesEnLigne::ArreterTacheWeb() {
    // Raising the generation first makes the end handler of the worker being destroyed, if it
    // still runs, a no-op.
    ++m_generation;
    m_tache.reset();
}

void ServicesEnLigne::Misejour1Click() {
    // Set before the state test, so a worker already running reports its results as a manual check
    // would.
    MiseAJour.ModeVerification = CycleMiseAJour::ModeManuel;
    switch (MiseAJour.Etat()) {
    case CycleMiseAJour::Inconnue:
        if (!m_tache) {
            // false makes CorpsTWeb run the check even on the first pass.
            DemarrerTacheWeb(false);
        }
        break;
    case CycleMiseAJour::AJour:
        m_environnement.Informer(m_fenetre, Q(Message(404)));
        break;
    case CycleMiseAJour::EnTelechargement:
        m_environnement.Informer(m_fenetre, Q(Message(406)));
        break;
    case CycleMiseAJour::Telechargee:
        if (MiseAJour.Reponse(
                m_environnement.Demander(m_fenetre, Q(Message(407)), Q(QuestionRelance())))) {
            emit FermetureDemandee();
        }
        break;
    default:
        break;
    }
}

void ServicesEnLigne::AmliorerPairfind1Click() {
    TForm6 formulaire(m_fenetre, Reglages(), Identite(), m_environnement.Informer);
    formulaire.exec();
}

void ServicesEnLigne::InstallerMiseAJour() {
    if (!MiseAJour.InstallationDue() || !m_environnement.DossierModifiable()) {
        return;
    }
    const auto installation =
        ::InstallerMiseAJour(m_environnement.DossierProgramme, m_environnement.CheminExecutable,
                             MiseAJour.MiseAJourObligatoire, Reglages().ClePublique);
    // Only a refusal is shown; after an Echec the new executable simply waits in the folder.
    if (installation == Installation::Refusee) {
        m_environnement.Informer(nullptr, Q(Message(409)));
    }
}

void ServicesEnLigne::Relancer() {
    if (MiseAJour.RelanceDue()) {
        // The name the installation gives the new executable, so the restart launches the updated
        // program.
        QProcess::startDetached(Q(m_environnement.DossierProgramme + kNomExecutable), {},
                                QDir::currentPath());
    }
}

void ServicesEnLigne::SignalerErreurRecherche(const EtatRecherche& etat) {
    if (const auto url = SignalementRecherche(Reglages(), m_environnement.VersionNumero, etat)) {
        Signaler(*url);
    }
}

void ServicesEnLigne::SignalerErreurImportation(const EtatRecherche& etat) {
    if (const auto url = SignalementImportation(Reglages(), m_environnement.VersionNumero, etat)) {
        Signaler(*url);
    }
}

// One report at a time: a new one waits for the previous one to leave. The
// request ignores the stop, so a report made just before the program ends
// still goes out (within its time limit).
void ServicesEnLigne::Signaler(const std::string& url) {
    m_signalement.reset();
    m_signalement = std::make_unique<TWeb>(
        [reglages = Reglages(), url](const std::function<bool()>&) {
            EnvoyerSignalement(reglages, url);
        },
        nullptr);
}
