/*
 * The constructor starts the thread, and the body polls m_arret as its stop test. The destructor
 * sets m_arret, then joins the thread.
 */
#include "online/TWeb.h"

TWeb::TWeb(std::function<void(const std::function<bool()>& arret)> corps,
           std::function<void()> fin) {
    m_fil = std::thread([this, corps = std::move(corps), fin = std::move(fin)] {
        corps([this] { return m_arret.load(); });
        if (fin) {
            fin();
        }
    });
}

TWeb::~TWeb() {
    Arreter();
    if (m_fil.joinable()) {
        m_fil.join();
    }
}
