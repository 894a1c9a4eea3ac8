#pragma once

#include "app/MenusFenetre.h"
#include "app/Version.h"
#include "results/ExportListe.h"
#include "results/Importation.h"

#include <QAction>
#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class Aide;
class ChoixLangue;
class ActionsResultats;
class ImportationListe;
class ModeleResultats;
class QLabel;
class ServicesEnLigne;
class SessionRecherche;
class TForm4;
class VueAccueil;
class VueDossiers;
class VueRapport;
class VueResultats;
struct FinDeRecherche;

// What the program entry hands to the main window.
struct ParametresFenetre {
    std::string DossierProgramme; // ends with "/"
    std::vector<std::string> Arguments;
    // Argument 1 was exactly "hidden": the window is not shown when the
    // message loop starts unless something makes it visible again.
    bool Cachee = false;
};

// The main window: the menus, the four views one at a time, the steps of
// start-up that it owns and the close sequence. The search and its results
// live in the session; each view owns its controls and their rules.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(ParametresFenetre parametres, QWidget* parent = nullptr);
    ~TForm1() override;

    static constexpr const char* VersionTexte = VersionProgramme;
    static constexpr int VersionNumero = NumeroVersionProgramme;

    std::string FichierEnregistrement;
    bool EnregistrementDemande = false;
    bool JournalDemande = false;
    bool ChangementLangue = false;

    // Whether the program entry shows the window when the message loop starts.
    [[nodiscard]] bool AfficherAuLancement() const;
    [[nodiscard]] const std::string& DossierProgramme() const { return m_dossierProgramme; }
    [[nodiscard]] std::string FichierOptions() const { return m_dossierReglages + "Option.ini"; }
    [[nodiscard]] std::string FichierDossiers() const { return m_dossierReglages + "Dossier.ini"; }

    [[nodiscard]] SessionRecherche& Session() { return *m_session; }
    [[nodiscard]] const MenusFenetre& Menus() const { return *m_menus; }
    [[nodiscard]] VueAccueil& Accueil() { return *m_accueil; }
    [[nodiscard]] VueDossiers& Dossiers() { return *m_dossiers; }
    [[nodiscard]] VueRapport& Rapport() { return *m_rapport; }
    [[nodiscard]] VueResultats& Resultats() { return *m_resultats; }
    // The update worker and its state (EtatMiseAJour, MiseAJourObligatoire,
    // ModeVerification), feedback and problem reports.
    [[nodiscard]] ServicesEnLigne& EnLigne() { return *m_enLigne; }
    [[nodiscard]] ActionsResultats& Actions() { return *m_actions; }
    // The mass-checking dialog, created after the window (none in a window
    // made alone, as tests do).
    void DefinirForm4(TForm4* form4) { m_form4 = form4; }
    [[nodiscard]] TForm4* Form4() const { return m_form4; }
    void Cochage2Click();

    // Navigation.
    void Rsultats1Click();
    void Nouvellerecherche1Click();
    void Rapport1Click();
    void Button4Click();
    void Quitter1Click();
    void CentrerAccueil();

    // Settings.
    void ChargerOptions();
    void EnregistrerOptions();
    void SaveSelectClick();

    // The search's set-up (mode 1 a search, mode 0 the import of `liste`).
    void PreparerRecherche(int mode, const ListeAImporter* liste = nullptr);

    // Writes the results list; a failure is told to the user.
    bool ExporterVers(FormatListe format, const std::string& fichier);
    void Exporterlaliste1Click();
    void Apropos1Click();

    // Marks a menu item that has its handler (see Relier).
    static constexpr const char* ProprieteRelie = "relie";
    // Connects a menu item to its handler; an item never given one is
    // disabled at creation.
    template <typename Recepteur, typename Methode>
    void Relier(QAction* item, Recepteur* recepteur, Methode methode) {
        connect(item, &QAction::triggered, recepteur, methode);
        item->setProperty(ProprieteRelie, true);
    }

  signals:
    // The close sequence ran through: the program may end.
    void Fermee();

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void RelierVues();
    void DesactiverItemsSansFonction();
    void AfficherVue(QWidget* vue);
    void RendreVisible();
    void LireLigneDeCommande();
    void CreerServicesEnLigne();
    void FinTacheWeb();
    void FinRecherche(const FinDeRecherche& fin);
    void DemarrerRechercheAutomatique();
    void EnregistrerResultatAutomatique();
    void EnregistrerJournal();
    void SignalerEchec(const class Reglages& reglages);

    std::string m_dossierProgramme;
    std::string m_dossierReglages;
    std::vector<std::string> m_arguments;
    bool m_cacheeAuLancement = false;
    bool m_visible = true;
    ServicesEnLigne* m_enLigne = nullptr;
    std::unique_ptr<SessionRecherche> m_session;
    // Observes the session's list: it goes before the list does.
    std::unique_ptr<ModeleResultats> m_modele;
    std::unique_ptr<MenusFenetre> m_menus;
    QWidget* m_zone = nullptr;
    QLabel* Image1 = nullptr;
    VueAccueil* m_accueil = nullptr;
    VueDossiers* m_dossiers = nullptr;
    VueRapport* m_rapport = nullptr;
    VueResultats* m_resultats = nullptr;
    ImportationListe* m_importation = nullptr;
    TForm4* m_form4 = nullptr;
    ChoixLangue* m_choixLangue = nullptr;
    Aide* m_aide = nullptr;
    ActionsResultats* m_actions = nullptr;
};
