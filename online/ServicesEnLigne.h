#pragma once

#include "online/CycleMiseAJour.h"
#include "online/ReglagesEnLigne.h"
#include "online/RequetesEnLigne.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class TacheWeb;
class TWeb;
struct ContexteMiseAJour;
struct EtatRecherche;

// What the main window tells the online services.
struct EnvironnementEnLigne {
    // Ends with "/".
    std::string DossierProgramme;
    std::string CheminExecutable;
    std::string FichierOptions;
    std::string VersionTexte;
    int VersionNumero = 0;
    // The caption of the first language menu item, read for each request.
    std::function<std::string()> Langue;
    // Whether an update may be installed over the program; by default,
    // whether the program folder is writable.
    std::function<bool()> DossierModifiable;
    std::function<void(QWidget* parent, const QString& texte)> Informer;
    // A yes/no box with the information icon; true for "yes".
    std::function<bool(QWidget* parent, const QString& titre, const QString& texte)> Demander;
};

// The main window's online services: the update worker and its state, the
// update's installation and the restart at close, the feedback form and the
// problem reports. Owned by the main window; destroying it stops and joins
// every thread it started.
class ServicesEnLigne : public QObject {
    Q_OBJECT
  public:
    ServicesEnLigne(QWidget* fenetre, EnvironnementEnLigne environnement);
    ~ServicesEnLigne() override;

    // EtatMiseAJour, MiseAJourObligatoire, ModeVerification.
    CycleMiseAJour MiseAJour;

    // The last step of the main window's creation: the start-up pass, which
    // checks for updates unless the run is automatic.
    void DemarrerTacheWeb(bool enregistrementDemande);
    [[nodiscard]] bool TacheWebEnCours() const { return m_tache != nullptr; }
    // "Mise à jour".
    void Misejour1Click();
    // "Améliorer Pairfind".
    void AmliorerPairfind1Click();

    // The close sequence, in its order.
    // True while an update downloads: the close is put off until it ends.
    [[nodiscard]] bool FermetureRefusee() { return MiseAJour.FermetureRefusee(); }
    // When an update is downloaded.
    void InstallerMiseAJour();
    void ArreterTacheWeb();
    // When the user asked to restart after installing.
    void Relancer();

    // Called by the search's and the import's end handlers; only an
    // internal error sends a report. The request leaves on a thread of its
    // own, so the windows never wait for the server.
    void SignalerErreurRecherche(const EtatRecherche& etat);
    void SignalerErreurImportation(const EtatRecherche& etat);

  signals:
    // The update worker asks the main window to close.
    void FermetureDemandee();
    // The worker has ended (after its state was settled): the window's own
    // end handler runs.
    void TacheWebTerminee();

  private:
    void FinTacheWeb(int tache);
    void Signaler(const std::string& url);
    [[nodiscard]] ReglagesEnLigne Reglages() const;
    [[nodiscard]] IdentiteProgramme Identite() const;
    [[nodiscard]] ContexteMiseAJour Contexte();

    QWidget* m_fenetre;
    EnvironnementEnLigne m_environnement;
    std::unique_ptr<TacheWeb> m_tache;
    // Numbers the workers started, so that the end of one stopped on purpose
    // is told apart.
    int m_generation = 0;
    std::unique_ptr<TWeb> m_signalement;
};
