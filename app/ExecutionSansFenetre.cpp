/*
 * Runs a search with no window. It reads the command line and stops on any argument error. It
 * takes the criteria from Option.ini and the folders from the command line or the remembered
 * selection, then drives a SessionRecherche in a local QEventLoop until Terminee. SIGINT and
 * SIGTERM reach that loop through a pipe watched by a QSocketNotifier, so cancelling runs on the
 * loop's thread. Afterwards the report, the list and the settings are written, and each failure is
 * printed to standard error.
 */
#include "app/ExecutionSansFenetre.h"

#include "app/DossiersProteges.h"
#include "app/FichiersRemplaces.h"
#include "app/LigneDeCommande.h"
#include "app/Reglages.h"
#include "app/SelectionAuLancement.h"
#include "app/SessionRecherche.h"
#include "app/TableOptions.h"
#include "common/FichierIni.h"
#include "common/ListeDossiers.h"
#include "common/Messages.h"
#include "engine/ChoixRecherche.h"
#include "platform/DossierReglages.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

void Signaler(const std::string& texte) {
    std::fprintf(stderr, "%s\n", texte.c_str());
    // Flushed at once, so each message is out even if a second signal then ends the process.
    std::fflush(stderr);
}

void SignalerEchecEcriture(const ResultatEcriture& resultat) {
    if (!resultat)
        Signaler("Unable to write to " + resultat.Fichier + "\n" + resultat.Erreur);
}

bool Renseignee(const char* variable) {
    const char* valeur = std::getenv(variable);
    return valeur != nullptr && *valeur != '\0';
}

// The signal handler only writes to this pipe; the event loop reads it.
int TubeSignaux[2] = {-1, -1};
std::atomic<int> SignauxRecus{0};
// The handler touches this counter, and an atomic is usable inside a signal handler only when it
// is lock-free.
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RecevoirSignal(int numero) {
    // The first signal only wakes the loop; any later one restores the default action and raises
    // it again. For example, a first Ctrl+C cancels the search and a second one ends the process.
    if (SignauxRecus.fetch_add(1) > 0) {
        ::signal(numero, SIG_DFL);
        ::raise(numero);
        return;
    }
    // One byte is enough to wake the notifier; the result of write is ignored, as a handler can do
    // nothing about it.
    const char octet = 0;
    [[maybe_unused]] const ssize_t ecrit = ::write(TubeSignaux[1], &octet, 1);
}

// From its creation to the end of the process, SIGINT and SIGTERM call
// `annuler` on the thread of the event loop, once; the next one ends the
// process.
class ArretParSignal {
  public:
    explicit ArretParSignal(std::function<void()> annuler) {
        // If the pipe cannot be made, no handler is installed and both signals keep their default
        // effect.
        if (::pipe2(TubeSignaux, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_notificateur = std::make_unique<QSocketNotifier>(TubeSignaux[0], QSocketNotifier::Read);
        QObject::connect(m_notificateur.get(), &QSocketNotifier::activated,
                         [annuler = std::move(annuler)] {
                             char octet = 0;
                             // The pipe is non-blocking: the loop drains every pending byte and
                             // stops when none is left, then cancels once.
                             while (::read(TubeSignaux[0], &octet, 1) > 0) {
                             }
                             annuler();
                         });
        struct sigaction action {};
        action.sa_handler = RecevoirSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
        // EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &action, nullptr);
        ::sigaction(SIGTERM, &action, nullptr);
    }

  private:
    std::unique_ptr<QSocketNotifier> m_notificateur;
};

// The folders the run searches: those of the command line, else the
// remembered ones or the home folder, as the window would start with.
std::vector<std::string> DossiersARechercher(const LigneDeCommande& ligne,
                                             const std::string& dossierProgramme) {
    // Folders named on the command line replace the remembered selection entirely.
    if (!ligne.Dossiers.empty())
        return ligne.Dossiers;
    const std::string fichierDossiers = DossierReglages(dossierProgramme) + "Dossier.ini";
    return SelectionAuLancement(fichierDossiers, SelectionEstRetenue(fichierDossiers));
}

void SignalerEchec(const Reglages& reglages) {
    if (reglages.Echec())
        Signaler(reglages.Echec()->Texte());
}

// What the window saves when it closes after an automatic run: the choices
// as the set-up left them, and the folder selection when it is remembered.
void EnregistrerReglages(const std::string& dossierProgramme, ChoixRecherche choix,
                         const PreparationRecherche& preparation) {
    // When the set-up dropped the extension filter, the choices are saved with the filter off.
    if (preparation.FiltreExtensionsRetire)
        choix.FiltrerExtensions = false;
    Reglages options(DossierReglages(dossierProgramme) + "Option.ini");
    EnregistrerChoix(choix, options);
    SignalerEchec(options);
    const std::string fichierDossiers = DossierReglages(dossierProgramme) + "Dossier.ini";
    // Dossier.ini is left untouched when the selection is not remembered.
    if (!SelectionEstRetenue(fichierDossiers))
        return;
    // When the set-up removed folders, the roots it kept are saved, else the folders as chosen.
    if (const auto echec = EcrireListeDossiers(fichierDossiers, preparation.DossiersRetires
                                                                    ? preparation.Criteres.Racines
                                                                    : choix.Dossiers))
        Signaler(echec->Texte());
}

} // namespace

bool AucunAffichage() {
    // A set QT_QPA_PLATFORM decides alone: "xcb" with DISPLAY unset still counts as a display.
    if (const char* plateforme = std::getenv("QT_QPA_PLATFORM"))
        return std::strcmp(plateforme, "offscreen") == 0;
    return !Renseignee("DISPLAY") && !Renseignee("WAYLAND_DISPLAY");
}

bool RechercheAutomatiqueDemandee(const std::vector<std::string>& arguments,
                                  const std::string& dossierProgramme) {
    return LireLigneDeCommande(arguments, dossierProgramme).EnregistrementDemande;
}

void ExecuterSansFenetre(const std::vector<std::string>& arguments,
                         const std::string& dossierProgramme) {
    const LigneDeCommande ligne = LireLigneDeCommande(arguments, dossierProgramme);
    for (const std::string& message : ligne.MessagesErreur)
        Signaler(message);
    // Every bad argument is printed before the run stops, so all of them are seen at once.
    if (!ligne.MessagesErreur.empty())
        return;
    ChoixRecherche choix = LireChoix(FichierIni(DossierReglages(dossierProgramme) + "Option.ini"));
    choix.Dossiers = DossiersARechercher(ligne, dossierProgramme);
    // With no folder at all, the run ends before anything is searched or written.
    if (choix.Dossiers.empty()) {
        Signaler(Message(9));
        return;
    }
    // Filled just before DefinirCriteres reads it; each call appends, so it runs once per run.
    RemplirDossiersProteges();
    PreparationRecherche preparation = DefinirCriteres(choix, DossiersProteges);
    // The result file and, with "log", the report are excluded, as the run overwrites them at its
    // end.
    preparation.Criteres.FichiersExclus =
        FichiersRemplaces(ligne.FichierEnregistrement, true, ligne.JournalDemande);

    SessionRecherche session;
    session.Preparer();
    for (const std::string& ligneRapport : preparation.LignesRapport)
        session.AjouterAuRapport(ligneRapport);
    // An empty line separates the set-up lines from what the search reports.
    session.AjouterAuRapport("");
    session.Etat().EnregistrementDemande = true;
    QEventLoop boucle;
    QObject::connect(&session, &SessionRecherche::Terminee, &boucle, &QEventLoop::quit);
    // Installed after the connect and before Demarrer, so a signal during the search cancels it
    // and the loop still ends on Terminee.
    const ArretParSignal arret([&session] { session.Annuler(); });
    session.Demarrer(preparation.Criteres);
    boucle.exec();

    // The report is written before the list; each write failure is printed without stopping the
    // other writes.
    if (ligne.JournalDemande)
        SignalerEchecEcriture(
            session.EnregistrerJournal(FichierJournal(ligne.FichierEnregistrement)));
    SuiviProgression sansSuivi;
    SignalerEchecEcriture(session.EnregistrerListe(ligne.FichierEnregistrement, sansSuivi));
    // The settings are saved last, after a cancelled search too.
    EnregistrerReglages(dossierProgramme, choix, preparation);
}
