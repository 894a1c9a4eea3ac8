#pragma once

#include "checking/PlanCochage.h"
#include "checking/ReglesCochage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

// The mass-checking worker: runs the rules over its plan on its own thread,
// started at construction, and calls `fin` from that thread when the work is
// done. Its owner reads the plan back once `fin` has come; destroying the
// worker stops the run and joins the thread.
class TCochage {
  public:
    TCochage(ReglesCochage regles, PlanCochage plan, std::function<void()> fin);
    ~TCochage();
    TCochage(const TCochage&) = delete;
    TCochage& operator=(const TCochage&) = delete;

    // Rows handled so far; readable from any thread.
    [[nodiscard]] int32_t Position() const { return m_position.load(std::memory_order_relaxed); }
    // The run's result; only after `fin`.
    [[nodiscard]] const PlanCochage& Plan() const { return m_plan; }

  private:
    void Execute(std::stop_token arret);

    ReglesCochage m_regles;
    PlanCochage m_plan;
    std::function<void()> m_fin;
    std::atomic<int32_t> m_position{0};
    std::jthread m_fil;
};
