/*
 * The wanted bounds are kept in members and applied through Appliquer after each change, so
 * leaving marquee style brings them back.
 */
#include "app/BarreProgression.h"

#include <algorithm>

void BarreProgression::DefinirMarquee(bool marquee) {
    m_marquee = marquee;
    Appliquer();
}

void BarreProgression::DefinirMinimum(int minimum) {
    m_minimum = minimum;
    Appliquer();
}

void BarreProgression::DefinirMaximum(int maximum) {
    m_maximum = maximum;
    Appliquer();
}

// A range of 0 to 0 is Qt's busy style. A maximum below the minimum is raised to the minimum.
void BarreProgression::Appliquer() {
    if (m_marquee)
        setRange(0, 0);
    else
        setRange(m_minimum, std::max(m_minimum, m_maximum));
}
