#pragma once

#include <QProgressBar>

// A progress bar with a marquee style: while marquee, it shows activity without
// a position, and keeps the bounds it will show again in normal style.
class BarreProgression : public QProgressBar {
    Q_OBJECT
  public:
    using QProgressBar::QProgressBar;

    void DefinirMarquee(bool marquee);
    void DefinirMinimum(int minimum);
    void DefinirMaximum(int maximum);
    [[nodiscard]] int Minimum() const { return m_minimum; }
    [[nodiscard]] int Maximum() const { return m_maximum; }

  private:
    void Appliquer();

    bool m_marquee = false;
    int m_minimum = 0;
    int m_maximum = 100;
};
