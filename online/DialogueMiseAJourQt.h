#pragma once

#include "online/DialogueMiseAJour.h"

#include <functional>
#include <string>

class QObject;

// What the main window does for the update worker, on the GUI thread.
struct FenetreMiseAJour {
    std::function<void(const std::string& texte)> Informer;
    std::function<bool(const std::string& titre, const std::string& texte)> Demander;
    std::function<void()> Fermer;
};

// Carries the update worker's messages and questions to the GUI thread and
// waits for the answer, or only until the worker is stopped: an owner that
// stops and joins its worker never waits for a box nobody will answer.
class DialogueMiseAJourQt : public DialogueMiseAJour {
  public:
    // `gui` lives on the GUI thread and outlives every call.
    DialogueMiseAJourQt(QObject* gui, FenetreMiseAJour fenetre, std::function<bool()> arret);

    void Informer(const std::string& texte) override;
    bool Demander(const std::string& titre, const std::string& texte) override;
    void DemanderFermeture() override;

  private:
    // The function's result, or false when the worker was stopped first.
    bool SurLeFilGui(std::function<bool()> fonction);

    QObject* m_gui;
    FenetreMiseAJour m_fenetre;
    std::function<bool()> m_arret;
};
