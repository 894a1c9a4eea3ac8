/*
 * Drives the shared progress window: `Commencer` opens it with the message and the maximum, and
 * the later calls step it and close it.
 */
#include "app/SuiviChargement.h"

#include "app/TForm5.h"

void SuiviChargement::Commencer(int maximum) {
    TForm5::Commencer(m_proprietaire, m_numeroMessage).DefinirMaximum(maximum);
}

void SuiviChargement::Avancer(int) {
    Form5->Avancer();
}

void SuiviChargement::Terminer() {
    Form5->Terminer();
}
