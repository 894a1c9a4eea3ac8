/*
 * Acts as both the progress sink and the row destination of its own CycleRecherche, forwarding
 * each call to lignes or suivi under m_verrou. Workers queue their ends through FinTravail, and
 * Executer drains that queue on the caller's thread, handing each end to TerminerTravail and
 * collecting its report lines.
 */
#include "engine/RechercheSansFenetre.h"

// m_cycle is declared last, so it is built after every member it may reach through *this.
RechercheSansFenetre::RechercheSansFenetre(EtatRecherche& etat, DestinationLignes& lignes,
                                           SuiviRecherche* suivi)
    : m_etat(etat), m_lignes(lignes), m_suivi(suivi), m_cycle(etat, *this, *this) {}

FinDeRecherche RechercheSansFenetre::Executer() {
    m_etat.Etape = 0;
    m_etat.Arret = ARRET_AUCUN;
    m_etat.NbErreurs = 0;
    m_rapport.clear();
    m_fins.clear();
    m_cycle.Demarrer();
    FinDeRecherche derniere;
    bool terminee = false;
    // A FinRecherche marked Relancee keeps the loop going; it stops only after an end that is not
    // relaunched, with no worker still running.
    while (!terminee || m_cycle.TravailleursEnCours() > 0) {
        Travailleur travailleur;
        {
            std::unique_lock verrou(m_finsVerrou);
            // The predicate covers an end queued before the wait begins.
            m_finsSignal.wait(verrou, [&] { return !m_fins.empty(); });
            travailleur = m_fins.front();
            m_fins.pop_front();
        }
        // Called outside m_finsVerrou, so workers can keep queueing ends meanwhile.
        const FinDeTravail fin = m_cycle.TerminerTravail(travailleur);
        if (fin.Recherche) {
            derniere = *fin.Recherche;
            terminee = !derniere.Relancee;
        }
        for (const std::string& ligne : fin.LignesRapport)
            AjouterAuRapport(ligne);
    }
    return derniere;
}

void RechercheSansFenetre::AjouterAuRapport(const std::string& ligne) {
    std::lock_guard verrou(m_verrou);
    m_rapport.push_back(ligne);
    if (m_suivi)
        m_suivi->AjouterAuRapport(ligne);
}

void RechercheSansFenetre::ChangerEtape() {
    std::lock_guard verrou(m_verrou);
    if (m_suivi)
        m_suivi->ChangerEtape();
}

void RechercheSansFenetre::ProgressionChangee() {
    std::lock_guard verrou(m_verrou);
    if (m_suivi)
        m_suivi->ProgressionChangee();
}

void RechercheSansFenetre::RafraichirInterface() {
    std::lock_guard verrou(m_verrou);
    if (m_suivi)
        m_suivi->RafraichirInterface();
}

void RechercheSansFenetre::FinTravail(Travailleur travailleur) {
    {
        // Uses m_finsVerrou, not m_verrou, so queueing an end never waits on a forwarded call.
        std::lock_guard verrou(m_finsVerrou);
        m_fins.push_back(travailleur);
    }
    m_finsSignal.notify_one();
}

void RechercheSansFenetre::ViderResultats() {
    std::lock_guard verrou(m_verrou);
    m_lignes.ViderResultats();
}

IdLigne RechercheSansFenetre::AjouterLigne(int32_t fichier, int32_t groupe) {
    std::lock_guard verrou(m_verrou);
    return m_lignes.AjouterLigne(fichier, groupe);
}

void RechercheSansFenetre::TrierParDefaut() {
    std::lock_guard verrou(m_verrou);
    m_lignes.TrierParDefaut();
}

void RechercheSansFenetre::AfficherGroupes() {
    std::lock_guard verrou(m_verrou);
    m_lignes.AfficherGroupes();
}

void RechercheSansFenetre::AfficherGroupeUniques(int32_t nombre) {
    std::lock_guard verrou(m_verrou);
    m_lignes.AfficherGroupeUniques(nombre);
}
