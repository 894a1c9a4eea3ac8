#pragma once

// Progress of a long operation on the results list, shown by the window in
// its progress window: Commencer with the number of items, Avancer after
// each item with the count handled so far, and Terminer always at the end,
// also after a failure, so that the window never stays on screen.
class SuiviProgression {
  public:
    virtual ~SuiviProgression() = default;
    virtual void Commencer(int /*maximum*/) {}
    virtual void Avancer(int /*position*/) {}
    virtual void Terminer() {}
};

// Commencer at construction, Terminer when the scope ends, whatever way.
class PhaseProgression {
  public:
    PhaseProgression(SuiviProgression& suivi, int maximum) : m_suivi(suivi) {
        m_suivi.Commencer(maximum);
    }
    ~PhaseProgression() { m_suivi.Terminer(); }
    PhaseProgression(const PhaseProgression&) = delete;
    PhaseProgression& operator=(const PhaseProgression&) = delete;

    void Avancer() { m_suivi.Avancer(++m_position); }

  private:
    SuiviProgression& m_suivi;
    int m_position = 0;
};
