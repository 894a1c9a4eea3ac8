/*
 * Worker-side calls are turned into Appel values and appended to m_file under the mutex; the first
 * post after a finished delivery schedules Livrer on this object's thread through a queued call.
 * Livrer moves the whole queue into m_lot and runs the calls in order, giving the event loop a
 * turn after each 40 ms slice, while Vider runs everything at once. Progress and refresh skip the
 * queue: an atomic flag each keeps at most one of them pending. AjouterLigne numbers rows with its
 * own counter instead of waiting for the list.
 */
#include "app/RelaisRecherche.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace {

// Longest slice of GUI time one delivery takes before letting the window
// paint and answer the user.
constexpr qint64 kTrancheMs = 40;

} // namespace

RelaisRecherche::RelaisRecherche(SuiviRecherche& suivi, DestinationLignes& lignes, QObject* parent)
    : QObject(parent), m_suivi(suivi), m_lignes(lignes) {}

void RelaisRecherche::Poster(Appel appel) {
    std::lock_guard verrou(m_verrou);
    m_file.push_back(std::move(appel));
    // The flag stays set until Livrer finds the queue empty, so a burst of posts schedules one
    // delivery.
    if (m_livraisonDemandee)
        return;
    m_livraisonDemandee = true;
    QMetaObject::invokeMethod(
        this, [this] { Livrer(false); }, Qt::QueuedConnection);
}

void RelaisRecherche::AjouterAuRapport(const std::string& ligne) {
    Poster(Rapport{ligne});
}

void RelaisRecherche::ViderResultats() {
    // Reset before the clear is posted, so rows added after it are numbered from 0 again.
    m_lignesAjoutees = 0;
    Poster(Vidage{});
}

IdLigne RelaisRecherche::AjouterLigne(int32_t fichier, int32_t groupe) {
    Poster(Ligne{fichier, groupe});
    // fetch_add returns the value before the increment: the first row after a clear gets 0, the
    // next 1; the id the list itself returns in Executer is discarded.
    return m_lignesAjoutees.fetch_add(1);
}

void RelaisRecherche::ChangerEtape() {
    Poster(Etape{});
}

void RelaisRecherche::TrierParDefaut() {
    Poster(TriParDefaut{});
}

void RelaisRecherche::AfficherGroupes() {
    Poster(Groupes{});
}

void RelaisRecherche::AfficherGroupeUniques(int32_t nombre) {
    Poster(GroupeUniques{nombre});
}

void RelaisRecherche::FinTravail(Travailleur travailleur) {
    Poster(Fin{travailleur});
}

void RelaisRecherche::ProgressionChangee() {
    PosterUneFois(m_progressionDemandee, &SuiviRecherche::ProgressionChangee);
}

void RelaisRecherche::RafraichirInterface() {
    PosterUneFois(m_rafraichissementDemande, &SuiviRecherche::RafraichirInterface);
}

void RelaisRecherche::PosterUneFois(std::atomic<bool>& demande, void (SuiviRecherche::*appel)()) {
    // exchange returns the old value: when a call is already pending, this request joins it.
    if (demande.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, &demande, appel] {
            // Cleared before the call, so a request made while the handler runs schedules a new
            // one.
            demande = false;
            (m_suivi.*appel)();
        },
        Qt::QueuedConnection);
}

void RelaisRecherche::Vider() {
    Livrer(true);
}

void RelaisRecherche::Livrer(bool sansLimite) {
    // A handler that opens a message box runs a nested event loop; the
    // delivery under way carries on when it returns.
    if (m_enLivraison)
        return;
    m_enLivraison = true;
    QElapsedTimer chrono;
    chrono.start();
    for (;;) {
        // The batch is used up: the whole queue is taken under one lock, and the flag is cleared
        // under that same lock, so a concurrent Poster either lands in the next batch or schedules
        // a new delivery.
        if (m_position == m_lot.size()) {
            m_lot.clear();
            m_position = 0;
            std::lock_guard verrou(m_verrou);
            if (m_file.empty()) {
                m_livraisonDemandee = false;
                break;
            }
            m_lot.swap(m_file);
        }
        // The position moves on before the call, so when a handler's nested event loop returns,
        // the loop goes on from the next call.
        Executer(m_lot[m_position++]);
        // The time is checked after each call, so every slice runs at least one call.
        if (!sansLimite && chrono.elapsed() >= kTrancheMs) {
            // The window gets its turn; the rest follows right after.
            QMetaObject::invokeMethod(
                this, [this] { Livrer(false); }, Qt::QueuedConnection);
            break;
        }
    }
    m_enLivraison = false;
}

// Each alternative goes to the method of the same name on the side that owns it; the final branch
// is Fin.
void RelaisRecherche::Executer(Appel& appel) {
    std::visit(
        [this](auto& a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, Rapport>)
                m_suivi.AjouterAuRapport(a.Ligne);
            else if constexpr (std::is_same_v<T, Vidage>)
                m_lignes.ViderResultats();
            else if constexpr (std::is_same_v<T, Ligne>)
                static_cast<void>(m_lignes.AjouterLigne(a.Fichier, a.Groupe));
            else if constexpr (std::is_same_v<T, Etape>)
                m_suivi.ChangerEtape();
            else if constexpr (std::is_same_v<T, TriParDefaut>)
                m_lignes.TrierParDefaut();
            else if constexpr (std::is_same_v<T, Groupes>)
                m_lignes.AfficherGroupes();
            else if constexpr (std::is_same_v<T, GroupeUniques>)
                m_lignes.AfficherGroupeUniques(a.Nombre);
            else
                m_suivi.FinTravail(a.Qui);
        },
        appel);
}
