/*
 * Queues list operations from worker threads under one mutex and replays them on the list's
 * thread. Each deposit appends to m_attente and calls Reveil when the queue was empty. Appliquer
 * takes the whole queue at once and runs it in order against ListeResultats. Row ids are handed
 * out at deposit time from a counter that ViderResultats resets.
 */
#include "results/RelaisListe.h"

#include "results/ListeResultats.h"

void RelaisListe::Deposer(Operation operation) {
    bool premiere = false;
    {
        const std::lock_guard verrou(m_verrou);
        premiere = m_attente.empty();
        m_attente.push_back(operation);
    }
    // Reveil runs outside the lock and only when the queue goes from empty to non-empty; later
    // deposits join a batch already announced.
    if (premiere && Reveil)
        Reveil();
}

void RelaisListe::ViderResultats() {
    {
        const std::lock_guard verrou(m_verrou);
        // Resetting under the lock numbers rows from 0 again after each emptying.
        m_prochaineLigne = 0;
    }
    Deposer({Genre::Vider});
}

IdLigne RelaisListe::AjouterLigne(int32_t fichier, int32_t groupe) {
    IdLigne ligne = 0;
    bool premiere = false;
    {
        const std::lock_guard verrou(m_verrou);
        ligne = m_prochaineLigne++;
        premiere = m_attente.empty();
        m_attente.push_back({Genre::Ajouter, fichier, groupe});
    }
    if (premiere && Reveil)
        Reveil();
    return ligne;
}

void RelaisListe::TrierParDefaut() {
    Deposer({Genre::Trier});
}

void RelaisListe::AfficherGroupes() {
    Deposer({Genre::Groupes});
}

void RelaisListe::AfficherGroupeUniques(int32_t nombre) {
    Deposer({Genre::Uniques, nombre});
}

void RelaisListe::Appliquer() {
    std::vector<Operation> operations;
    {
        const std::lock_guard verrou(m_verrou);
        // Swapping leaves the queue empty, so the next deposit calls Reveil again while this batch
        // runs unlocked.
        operations.swap(m_attente);
    }
    for (const Operation& operation : operations) {
        switch (operation.Quoi) {
        case Genre::Vider:
            m_liste.ViderResultats();
            break;
        case Genre::Ajouter:
            (void)m_liste.AjouterLigne(operation.A, operation.B);
            break;
        case Genre::Trier:
            m_liste.TrierParDefaut();
            break;
        case Genre::Groupes:
            m_liste.AfficherGroupes();
            break;
        case Genre::Uniques:
            m_liste.AfficherGroupeUniques(operation.A);
            break;
        }
    }
}
