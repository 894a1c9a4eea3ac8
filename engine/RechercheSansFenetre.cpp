#include "engine/RechercheSansFenetre.h"

RechercheSansFenetre::RechercheSansFenetre(EtatRecherche& etat, InterfaceRecherche& sortie)
    : m_etat(etat), m_sortie(sortie), m_cycle(etat, *this) {}

FinDeRecherche RechercheSansFenetre::Executer() {
    m_etat.Etape = 0;
    m_etat.Arret = ARRET_AUCUN;
    m_etat.NbErreurs = 0;
    m_fins.clear();
    m_cycle.Demarrer();
    FinDeRecherche derniere;
    bool terminee = false;
    while (!terminee || m_cycle.TravailleursEnCours() > 0) {
        Travailleur travailleur;
        {
            std::unique_lock verrou(m_finsVerrou);
            m_finsSignal.wait(verrou, [&] { return !m_fins.empty(); });
            travailleur = m_fins.front();
            m_fins.pop_front();
        }
        std::vector<std::string> lignes;
        switch (travailleur) {
        case Travailleur::Recherche:
            derniere = m_cycle.FinRecherche();
            terminee = !derniere.Relancee;
            lignes = derniere.LignesRapport;
            break;
        case Travailleur::Analyse:
            lignes = m_cycle.FinAnalyse();
            break;
        case Travailleur::MAJInterface:
            m_cycle.FinMAJInterface();
            break;
        }
        for (const std::string& ligne : lignes) {
            AjouterAuRapport(ligne);
        }
    }
    return derniere;
}

void RechercheSansFenetre::AjouterAuRapport(const std::string& ligne) {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.AjouterAuRapport(ligne);
}

void RechercheSansFenetre::ViderResultats() {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.ViderResultats();
}

IdLigne RechercheSansFenetre::AjouterLigne(int32_t fichier, int32_t groupe) {
    std::lock_guard verrou(m_sortieVerrou);
    return m_sortie.AjouterLigne(fichier, groupe);
}

void RechercheSansFenetre::ChangerEtape() {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.ChangerEtape();
}

void RechercheSansFenetre::TrierParDefaut() {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.TrierParDefaut();
}

void RechercheSansFenetre::AfficherGroupes() {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.AfficherGroupes();
}

void RechercheSansFenetre::AfficherGroupeUniques(int32_t nombre) {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.AfficherGroupeUniques(nombre);
}

void RechercheSansFenetre::ProgressionChangee() {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.ProgressionChangee();
}

void RechercheSansFenetre::RafraichirInterface() {
    std::lock_guard verrou(m_sortieVerrou);
    m_sortie.RafraichirInterface();
}

void RechercheSansFenetre::FinTravail(Travailleur travailleur) {
    {
        std::lock_guard verrou(m_finsVerrou);
        m_fins.push_back(travailleur);
    }
    m_finsSignal.notify_one();
}
