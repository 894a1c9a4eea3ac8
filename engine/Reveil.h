#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// The pause of a polling worker. A worker waits at most the given time, as
// the polling loop asks, but wakes early when what it waits for has come
// about and another thread signalled it (a new stage, a stop). Results never
// depend on the early wake: the waiter tests its conditions again either way.
class Reveil {
  public:
    template <class Condition> void Attendre(std::chrono::milliseconds duree, Condition fini) {
        std::unique_lock verrou(m_verrou);
        ++m_enAttente;
        m_signal.wait_for(verrou, duree, fini);
        --m_enAttente;
    }

    void Signaler() {
        std::lock_guard verrou(m_verrou);
        if (m_enAttente > 0) {
            m_signal.notify_all();
        }
    }

  private:
    std::mutex m_verrou;
    std::condition_variable m_signal;
    int m_enAttente = 0;
};
