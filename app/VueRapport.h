#pragma once

#include "engine/AffichageRecherche.h"
#include "engine/CycleRecherche.h"

#include <QWidget>

class BarreProgression;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class SessionRecherche;

// The search report view (Panel1): the report, the summary, the status line,
// the progress bar and Button6, showing what the session says.
class VueRapport : public QWidget {
    Q_OBJECT
  public:
    // What Button6 leads to.
    enum class RoleBouton { Annuler, NouvelleRecherche, Resultats };

    VueRapport(SessionRecherche& session, QWidget* parent);

    QLabel* Label24 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QPushButton* Button6 = nullptr;
    BarreProgression* ProgressBar1 = nullptr;
    QLabel* Label25 = nullptr;

    [[nodiscard]] RoleBouton Role() const { return m_role; }
    // The set-up's display: the summary shown (a search) or hidden (an
    // import), "Annuler", an empty status line and the marquee bar.
    void Preparer(bool avecResume);
    // The end of a search: its result on the status line and on Button6
    // (`nouvelleRecherche` and `resultats` are the menu items' captions).
    void Terminer(const FinDeRecherche& fin, int32_t groupes, bool doublons,
                  const QString& nouvelleRecherche, const QString& resultats);
    // The end of a search or an import: Button6 leads to the results or to
    // a new search, the status line shows `etat`, the bar is put away.
    void Conclure(bool avecResultats, const QString& etat, const QString& nouvelleRecherche,
                  const QString& resultats);
    void Button6Click();

  signals:
    void Annuler();
    void NouvelleRecherche();
    void Resultats();

  private:
    void MontrerResume();
    void ChangerEtape(const ChangementEtape& changement);
    void Rafraichir(const Rafraichissement& affichage);

    SessionRecherche& m_session;
    RoleBouton m_role = RoleBouton::Annuler;
};
