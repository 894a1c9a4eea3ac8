/*
 * Drives one search's three worker threads from a single controlling thread: Demarrer starts them,
 * each run ends with SuiviRecherche::FinTravail, and TerminerTravail then runs the matching end
 * handler. From Arret, Etape, RechercheTerminee and the relaunch counters in EtatRecherche, a
 * handler relaunches the worker, declares an internal interruption or closes the search.
 * TravailRecherche lives here, so a relaunched worker finds its predecessor's data.
 */
#include "engine/CycleRecherche.h"

#include "common/DateHeure.h"
#include "common/Messages.h"
#include "engine/Analyse.h"
#include "engine/MAJInterface.h"
#include "engine/Recherche.h"
#include "platform/TableDescripteurs.h"

namespace {

// Relaunch caps per worker; past them the scanning and pairing workers stop the search with an
// internal interruption, while the refresher just stays stopped.
constexpr int32_t RelancesRecherche = 100;
constexpr int32_t RelancesAnalyse = 100;
constexpr int32_t RelancesMAJInterface = 50;

// Room for the files a search holds open at once: the two readers keep up to
// 128 folders and a batch of 32 files each, the walk one folder per level.
constexpr int DescripteursRecherche = 512;

} // namespace

CycleRecherche::CycleRecherche(EtatRecherche& etat, SuiviRecherche& suivi,
                               DestinationLignes& lignes)
    : m_etat(etat), m_suivi(suivi), m_lignes(lignes) {}

CycleRecherche::~CycleRecherche() {
    if (m_recherche.joinable() || m_analyse.joinable() || m_majInterface.joinable()) {
        Fermer();
    }
}

void CycleRecherche::Demarrer() {
    // Earlier runs are joined before the state and working data they read are reset.
    Rejoindre(Travailleur::Recherche);
    Rejoindre(Travailleur::Analyse);
    Rejoindre(Travailleur::MAJInterface);
    m_etat.RemettreAZero();
    m_travail.Vider();
    AgrandirTableDescripteurs(DescripteursRecherche);
    Lancer(Travailleur::Recherche);
    Lancer(Travailleur::MAJInterface);
    Lancer(Travailleur::Analyse);
}

FinDeRecherche CycleRecherche::FinRecherche() {
    Rejoindre(Travailleur::Recherche);
    FinDeRecherche fin;
    if (m_etat.Arret.load() == ARRET_FERMETURE) {
        fin.Ignoree = true;
        return fin;
    }
    const bool terminee = m_etat.RechercheTerminee.load();
    // Ended unfinished, with no stop asked and step 2 reached: relaunched up to 100 times, keeping
    // its working data so it carries on.
    if (!terminee && m_etat.Arret.load() == ARRET_AUCUN && m_etat.Etape.load() >= 2 &&
        m_etat.nbRelanceR.load() < RelancesRecherche) {
        Lancer(Travailleur::Recherche);
        m_etat.nbRelanceR.fetch_add(1);
        fin.Relancee = true;
        return fin;
    }
    // InterruptionInterne sets Arret to the internal-error value and adds one to NbErreurs, so the
    // lines below report at least 1 error and the bug report is sent.
    if (!terminee && m_etat.Arret.load() == ARRET_AUCUN) {
        fin.LignesRapport.push_back(InterruptionInterne('1'));
    }
    fin.AvecResultats =
        m_etat.ModeDoublons ? m_etat.NbDupliques.load() > 0 : m_etat.NbUniques.load() > 0;
    fin.ReprendreGroupes = !terminee;
    // The other workers read the pairs and the working data: they have
    // stopped or are about to, and are waited for before these go, so that
    // the list is made and written without them.
    Rejoindre(Travailleur::Analyse);
    Rejoindre(Travailleur::MAJInterface);
    m_etat.Doublons.Vider();
    m_travail.Vider();

    // Read after InterruptionInterne so its error is counted: one read error plus the interruption
    // gives 2.
    const int32_t erreurs = m_etat.NbErreurs.load();
    // A file that could not be read may be a copy of a file listed as
    // unique.
    if (!m_etat.ModeDoublons && erreurs > 0 && m_etat.Arret.load() != ARRET_UTILISATEUR) {
        fin.LignesRapport.push_back(Horodatage() + Message(435));
    }
    if (m_etat.Arret.load() == ARRET_UTILISATEUR) {
        fin.LignesRapport.push_back(Horodatage() + Message(16));
    } else if (erreurs > 0) {
        fin.LignesRapport.push_back(Horodatage() + Message(13) + std::to_string(erreurs));
        fin.BoiteErreurs = !m_etat.EnregistrementDemande;
    } else {
        fin.LignesRapport.push_back(Horodatage() + Message(15));
    }
    if (m_etat.Arret.load() == ARRET_ERREUR_INTERNE && EnvoyerRapportBug) {
        EnvoyerRapportBug({m_etat.NbFichiers.load(), m_etat.NbDupliques.load(), m_etat.Etape.load(),
                           m_etat.nbRelanceA.load(), m_etat.nbRelanceR.load(),
                           m_etat.nbRelanceMI.load()});
    }
    return fin;
}

FinDeTravail CycleRecherche::TerminerTravail(Travailleur travailleur) {
    FinDeTravail fin;
    switch (travailleur) {
    case Travailleur::Recherche:
        fin.Recherche = FinRecherche();
        fin.LignesRapport = fin.Recherche->LignesRapport;
        break;
    case Travailleur::Analyse:
        fin.LignesRapport = FinAnalyse();
        break;
    case Travailleur::MAJInterface:
        FinMAJInterface();
        break;
    }
    return fin;
}

std::vector<std::string> CycleRecherche::FinAnalyse() {
    Rejoindre(Travailleur::Analyse);
    // Pairing ending at step 3 or later, or during a stop, is not relaunched.
    if (m_etat.Etape.load() >= 3 || m_etat.Arret.load() != ARRET_AUCUN) {
        return {};
    }
    if (m_etat.nbRelanceA.load() < RelancesAnalyse) {
        Lancer(Travailleur::Analyse);
        m_etat.nbRelanceA.fetch_add(1);
        return {};
    }
    return {InterruptionInterne('2')};
}

void CycleRecherche::FinMAJInterface() {
    Rejoindre(Travailleur::MAJInterface);
    // Before step 4 the refresher is relaunched up to 50 times; past the cap no error line is
    // added.
    if (m_etat.Etape.load() < 4 && m_etat.Arret.load() == ARRET_AUCUN &&
        m_etat.nbRelanceMI.load() < RelancesMAJInterface) {
        Lancer(Travailleur::MAJInterface);
        m_etat.nbRelanceMI.fetch_add(1);
    }
}

void CycleRecherche::Annuler() {
    Arreter(ARRET_UTILISATEUR);
}

void CycleRecherche::Fermer() {
    Arreter(ARRET_FERMETURE);
    Rejoindre(Travailleur::Recherche);
    Rejoindre(Travailleur::Analyse);
    Rejoindre(Travailleur::MAJInterface);
}

// Signalling after the store wakes workers pausing in ContexteTravail::Patienter so they see the
// new Arret at once.
void CycleRecherche::Arreter(int32_t arret) {
    m_etat.Arret.store(arret);
    m_travail.Attente.Signaler();
}

std::string CycleRecherche::InterruptionInterne(char numero) {
    m_etat.NbErreurs.fetch_add(1);
    // The step is read before Arreter; numero tells which handler gave up: '1' scanning, '2'
    // pairing.
    const std::string ligne =
        Horodatage() + Message(12) + Message(11) + numero + std::to_string(m_etat.Etape.load());
    Arreter(ARRET_ERREUR_INTERNE);
    return ligne;
}

std::thread& CycleRecherche::Fil(Travailleur travailleur) {
    switch (travailleur) {
    case Travailleur::Recherche:
        return m_recherche;
    case Travailleur::Analyse:
        return m_analyse;
    case Travailleur::MAJInterface:
        break;
    }
    return m_majInterface;
}

void CycleRecherche::Lancer(Travailleur travailleur) {
    // Counted before the thread starts and uncounted only when Rejoindre joins it. Assigning over
    // a joinable std::thread terminates the program, so each caller joins the worker first.
    ++m_enCours;
    Fil(travailleur) = std::thread(&CycleRecherche::Executer, this, travailleur);
}

void CycleRecherche::Rejoindre(Travailleur travailleur) {
    std::thread& fil = Fil(travailleur);
    if (fil.joinable()) {
        fil.join();
        --m_enCours;
    }
}

void CycleRecherche::Executer(Travailleur travailleur) {
    const ContexteTravail contexte{m_etat, m_suivi, m_lignes, m_travail, FinPrematuree};
    try {
        switch (travailleur) {
        case Travailleur::Recherche:
            ExecuterRecherche(contexte);
            break;
        case Travailleur::Analyse:
            ExecuterAnalyse(contexte);
            break;
        case Travailleur::MAJInterface:
            ExecuterMAJInterface(contexte);
            break;
        }
    } catch (...) {
        // A failure ends the run early; the end handler relaunches the worker
        // or stops the search with an internal error.
    }
    // Reached however the run ended, since catch (...) takes FinPrematureeDemandee and any
    // failure, so the controlling thread gets its end handler call.
    m_suivi.FinTravail(travailleur);
}
