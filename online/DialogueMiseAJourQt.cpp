/*
 * Shows the window's boxes on the GUI thread by queuing a lambda on the gui object. Meanwhile the
 * worker waits on a shared Echange and checks its stop function every 50 ms. Echange has shared
 * ownership because the queued lambda may still run after the worker has given up; the Abandonne
 * flag, checked under the lock before the box, then keeps the box from showing. DemanderFermeture
 * only queues the close and does not wait.
 */
#include "online/DialogueMiseAJourQt.h"

#include <QMetaObject>
#include <QObject>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

constexpr auto kAttenteArret = std::chrono::milliseconds(50);

struct Echange {
    std::mutex Verrou;
    std::condition_variable Signal;
    bool Fait = false;
    bool Resultat = false;
    // The worker stopped waiting: a box not shown yet is not shown at all.
    bool Abandonne = false;
};

} // namespace

DialogueMiseAJourQt::DialogueMiseAJourQt(QObject* gui, FenetreMiseAJour fenetre,
                                         std::function<bool()> arret)
    : m_gui(gui), m_fenetre(std::move(fenetre)), m_arret(std::move(arret)) {}

void DialogueMiseAJourQt::Informer(const std::string& texte) {
    static_cast<void>(SurLeFilGui([this, texte] {
        m_fenetre.Informer(texte);
        return true;
    }));
}

bool DialogueMiseAJourQt::Demander(const std::string& titre, const std::string& texte) {
    return SurLeFilGui([this, titre, texte] { return m_fenetre.Demander(titre, texte); });
}

void DialogueMiseAJourQt::DemanderFermeture() {
    QMetaObject::invokeMethod(m_gui, m_fenetre.Fermer, Qt::QueuedConnection);
}

bool DialogueMiseAJourQt::SurLeFilGui(std::function<bool()> fonction) {
    auto echange = std::make_shared<Echange>();
    QMetaObject::invokeMethod(
        m_gui,
        [echange, fonction = std::move(fonction)] {
            {
                std::lock_guard verrou(echange->Verrou);
                if (echange->Abandonne) {
                    return;
                }
            }
            // The box runs without the lock held, so the worker can still notice a stop and give
            // up meanwhile. The result is then stored but never read.
            const bool resultat = fonction();
            std::lock_guard verrou(echange->Verrou);
            echange->Resultat = resultat;
            echange->Fait = true;
            echange->Signal.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock verrou(echange->Verrou);
    while (!echange->Fait) {
        if (m_arret()) {
            echange->Abandonne = true;
            // Abandonne is set while the lock is held, so a queued call that has not started yet
            // sees it and shows nothing.
            return false;
        }
        // The timed wait makes sure m_arret is checked at least every 50 ms, even when no answer
        // comes.
        echange->Signal.wait_for(verrou, kAttenteArret);
    }
    return echange->Resultat;
}
