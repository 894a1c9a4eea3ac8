#pragma once

#include "results/SuiviProgression.h"

class QWidget;

// The progress of a long operation on the results list, shown in the shared
// progress window with the text of a message (312 export, 205 processing...).
class SuiviChargement : public SuiviProgression {
  public:
    SuiviChargement(QWidget* proprietaire, int numeroMessage)
        : m_proprietaire(proprietaire), m_numeroMessage(numeroMessage) {}

    void Commencer(int maximum) override;
    void Avancer(int) override;
    void Terminer() override;

  private:
    QWidget* m_proprietaire;
    int m_numeroMessage;
};
