/*
 * Runs one mass-checking pass on a thread. m_fil is declared last, so the thread starts only after
 * every member it uses is built.
 */
#include "checking/TCochage.h"

#include "checking/ExecutionCochage.h"

TCochage::TCochage(ReglesCochage regles, PlanCochage plan, std::function<void()> fin)
    : m_regles(std::move(regles)), m_plan(std::move(plan)), m_fin(std::move(fin)),
      m_fil([this](std::stop_token arret) { Execute(std::move(arret)); }) {}

TCochage::~TCochage() {
    m_fil.request_stop();
    if (m_fil.joinable())
        m_fil.join();
}

void TCochage::Execute(std::stop_token arret) {
    ExecuterCochage(m_regles, m_plan, m_position, arret);
    // fin is skipped once a stop has been requested, which is what the destructor does.
    if (!arret.stop_requested() && m_fin)
        m_fin();
}
