#pragma once

#include "online/DialogueMiseAJourQt.h"
#include "online/MiseAJour.h"
#include "online/TWeb.h"

#include <functional>

class QObject;

// A running online-services worker with what it works with. The window that
// starts it owns it; destroying it stops the worker and waits for it.
class TacheWeb {
  public:
    // Runs the start-up pass (or a manual check) on the worker; `fin` then
    // runs on the GUI thread, through `gui`. The dialogue and stop members
    // of the context are this object's own.
    TacheWeb(ContexteMiseAJour contexte, bool enregistrementDemande, QObject* gui,
             FenetreMiseAJour fenetre, std::function<void()> fin);

    void Arreter() { m_web.Arreter(); }

  private:
    ContexteMiseAJour m_contexte;
    DialogueMiseAJourQt m_dialogue;
    // Last: it is stopped and joined before the members it uses go.
    TWeb m_web;
};
