/*
 * Binds an update context to a worker. On the worker thread the body points the context at this
 * object's dialogue and stop test, then runs CorpsTWeb; afterwards fin is queued onto the thread
 * of gui.
 */
#include "online/TacheWeb.h"

#include <QMetaObject>
#include <QObject>

TacheWeb::TacheWeb(ContexteMiseAJour contexte, bool enregistrementDemande, QObject* gui,
                   FenetreMiseAJour fenetre, std::function<void()> fin)
    : m_contexte(std::move(contexte)),
      m_dialogue(gui, std::move(fenetre), [this] { return m_web.Arrete(); }),
      m_web(
          [this, enregistrementDemande](const std::function<bool()>& arret) {
              m_contexte.Dialogue = &m_dialogue;
              m_contexte.Arret = arret;
              CorpsTWeb(m_contexte, enregistrementDemande);
          },
          [gui, fin = std::move(fin)] {
              QMetaObject::invokeMethod(gui, fin, Qt::QueuedConnection);
          }) {}
