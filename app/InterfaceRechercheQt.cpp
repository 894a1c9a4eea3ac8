/*
 * Carries calls made on the search's worker threads over to the GUI thread. Each call is queued as
 * a variant under a mutex, and one queued invocation delivers the waiting calls to the
 * Destinataire in order. Delivery runs in slices of about 40 ms of GUI time, then queues itself
 * again so the window stays responsive. Progress and refresh notices skip the queue and are
 * merged: while one is pending, later ones are dropped. Vider delivers everything at once, with no
 * time limit.
 */
#include "app/InterfaceRechercheQt.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace {

// Longest slice of GUI time one delivery takes before letting the window
// paint and answer the user.
constexpr qint64 kTrancheMs = 40;

} // namespace

InterfaceRechercheQt::InterfaceRechercheQt(Destinataire destinataire, QObject* parent)
    : QObject(parent), m_destinataire(std::move(destinataire)) {}

void InterfaceRechercheQt::Poster(Appel appel) {
    std::lock_guard verrou(m_verrou);
    m_file.push_back(std::move(appel));
    // Only the first call after a delivery has ended posts an invocation; later calls join the
    // queue that invocation will drain.
    if (m_livraisonDemandee)
        return;
    m_livraisonDemandee = true;
    QMetaObject::invokeMethod(
        this, [this] { Livrer(false); }, Qt::QueuedConnection);
}

void InterfaceRechercheQt::AjouterAuRapport(const std::string& ligne) {
    Poster(Rapport{ligne});
}

void InterfaceRechercheQt::ViderResultats() {
    // The counter restarts with the clearing, so row ids count from 0 again for the next lines.
    m_lignesAjoutees = 0;
    Poster(Vidage{});
}

IdLigne InterfaceRechercheQt::AjouterLigne(int32_t fichier, int32_t groupe) {
    Poster(Ligne{fichier, groupe});
    // The id is returned at once, before the row exists on the GUI side: the third line after a
    // clearing gets 2.
    return m_lignesAjoutees.fetch_add(1);
}

void InterfaceRechercheQt::ChangerEtape() {
    Poster(Etape{});
}

void InterfaceRechercheQt::TrierParDefaut() {
    Poster(TriParDefaut{});
}

void InterfaceRechercheQt::AfficherGroupes() {
    Poster(Groupes{});
}

void InterfaceRechercheQt::AfficherGroupeUniques(int32_t nombre) {
    Poster(GroupeUniques{nombre});
}

void InterfaceRechercheQt::FinTravail(Travailleur travailleur) {
    Poster(Fin{travailleur});
}

void InterfaceRechercheQt::ProgressionChangee() {
    // Merged: while a notice is pending, further ones are dropped, since the receiver reads the
    // current progress anyway.
    if (m_progressionDemandee.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before notifying, so a change made during the notification posts
            // a new notice.
            m_progressionDemandee = false;
            m_destinataire.ProgressionChangee();
        },
        Qt::QueuedConnection);
}

void InterfaceRechercheQt::RafraichirInterface() {
    if (m_rafraichissementDemande.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rafraichissementDemande = false;
            m_destinataire.RafraichirInterface();
        },
        Qt::QueuedConnection);
}

void InterfaceRechercheQt::Vider() {
    Livrer(true);
}

void InterfaceRechercheQt::Livrer(bool sansLimite) {
    // A handler that opens a message box runs a nested event loop; the
    // delivery under way carries on when it returns.
    if (m_enLivraison)
        return;
    // Re-entrant calls return while this flag is set; the outer delivery picks up whatever they
    // would have handled.
    m_enLivraison = true;
    QElapsedTimer chrono;
    chrono.start();
    for (;;) {
        // The waiting calls are taken whole under the lock and run without it, so workers keep
        // posting while handlers run.
        if (m_position == m_lot.size()) {
            m_lot.clear();
            m_position = 0;
            std::lock_guard verrou(m_verrou);
            if (m_file.empty()) {
                // Cleared under the same lock as the empty check, so a later Poster sees it false
                // and posts a new delivery; no call is left waiting.
                m_livraisonDemandee = false;
                break;
            }
            m_lot.swap(m_file);
        }
        Executer(m_lot[m_position++]);
        // The time is checked after each call, so every slice runs at least one call; the unrun
        // rest stays in m_lot at m_position.
        if (!sansLimite && chrono.elapsed() >= kTrancheMs) {
            // The window gets its turn; the rest follows right after.
            QMetaObject::invokeMethod(
                this, [this] { Livrer(false); }, Qt::QueuedConnection);
            break;
        }
    }
    m_enLivraison = false;
}

void InterfaceRechercheQt::Executer(Appel& appel) {
    // Each alternative maps to one Destinataire method; Fin is the remaining case, the worker's
    // end.
    std::visit(
        [this](auto& a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, Rapport>)
                m_destinataire.AjouterAuRapport(a.Ligne);
            else if constexpr (std::is_same_v<T, Vidage>)
                m_destinataire.ViderResultats();
            else if constexpr (std::is_same_v<T, Ligne>)
                m_destinataire.AjouterLigne(a.Fichier, a.Groupe);
            else if constexpr (std::is_same_v<T, Etape>)
                m_destinataire.ChangerEtape();
            else if constexpr (std::is_same_v<T, TriParDefaut>)
                m_destinataire.TrierParDefaut();
            else if constexpr (std::is_same_v<T, Groupes>)
                m_destinataire.AfficherGroupes();
            else if constexpr (std::is_same_v<T, GroupeUniques>)
                m_destinataire.AfficherGroupeUniques(a.Nombre);
            else
                m_destinataire.FinTravail(a.Qui);
        },
        appel);
}
