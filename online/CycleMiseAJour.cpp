/*
 * Moves the update state with compare-and-swap steps, so the worker and the GUI thread never
 * overwrite each other's change. Each method changes m_etat only from the states it names and
 * leaves any other state untouched; for example, AucuneNouvelleVersion does nothing once a
 * download has started. The loops in Reponse, FermetureRefusee and AbandonTelechargement retry
 * with the current value, because a failed compare_exchange_weak writes that value back into etat.
 */
#include "online/CycleMiseAJour.h"

void CycleMiseAJour::AucuneNouvelleVersion() {
    int attendu = Inconnue;
    m_etat.compare_exchange_strong(attendu, AJour);
}

void CycleMiseAJour::DebutTelechargement() {
    int attendu = Inconnue;
    m_etat.compare_exchange_strong(attendu, EnTelechargement);
}

CycleMiseAJour::Suite CycleMiseAJour::FinTelechargement() {
    int attendu = FermetureEnAttente;
    // If the window was closed during the download, that close now goes ahead and installs.
    if (m_etat.compare_exchange_strong(attendu, Telechargee)) {
        return Suite::Fermer;
    }
    if (MiseAJourObligatoire) {
        attendu = EnTelechargement;
        if (m_etat.compare_exchange_strong(attendu, Telechargee)) {
            return Suite::Garder;
        }
        // Closed between the two steps above.
        return FinTelechargement();
    }
    // For an update that is not mandatory, the state is left as it is for Reponse to settle once
    // the user has answered.
    return Suite::Demander;
}

bool CycleMiseAJour::Reponse(bool relancer) {
    int etat = m_etat.load();
    while (etat == EnTelechargement || etat == Telechargee || etat == FermetureEnAttente) {
        // A close during the question wins: it installs without restarting.
        const int suivant = etat == FermetureEnAttente ? Telechargee
                            : relancer                 ? Relancer
                                                       : Telechargee;
        if (m_etat.compare_exchange_weak(etat, suivant)) {
            // On success, etat still holds the replaced value, so a close that was pending returns
            // true even though suivant is Telechargee.
            return suivant == Relancer || etat == FermetureEnAttente;
        }
    }
    return false;
}

bool CycleMiseAJour::FermetureRefusee() {
    int etat = m_etat.load();
    while (etat == EnTelechargement || etat == FermetureEnAttente) {
        if (m_etat.compare_exchange_weak(etat, FermetureEnAttente)) {
            return true;
        }
    }
    return false;
}

bool CycleMiseAJour::AbandonTelechargement() {
    int etat = m_etat.load();
    while (etat == EnTelechargement || etat == FermetureEnAttente) {
        if (m_etat.compare_exchange_weak(etat, Inconnue)) {
            // etat holds the replaced value, which tells whether a close was waiting.
            return etat == FermetureEnAttente;
        }
    }
    return false;
}

bool CycleMiseAJour::InstallationDue() const {
    const int etat = Etat();
    return etat == Telechargee || etat == Relancer;
}
