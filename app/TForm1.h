#pragma once

#include "engine/AffichageRecherche.h"
#include "engine/InterfaceRecherche.h"
#include "results/ExportListe.h"

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class BarreProgression;
class CycleRecherche;
class InterfaceRechercheQt;
class ListeResultats;
class ModeleResultats;
class Reglages;
class QThread;
class ModeleArbreDossiers;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeView;
class QTreeWidget;
class RadioGroup;
class SelectionDossiers;

// What the program entry hands to the main window.
struct ParametresFenetre {
    std::string DossierProgramme; // ends with "/"
    std::vector<std::string> Arguments;
    // Argument 1 was exactly "hidden": the window is not shown when the
    // message loop starts unless something makes it visible again.
    bool Cachee = false;
};

// The main window: the search wizard, the report and the results views, and
// the owner of the state the other windows and workers share. Controls keep
// their numbered names, as members and as object names.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(ParametresFenetre parametres, QWidget* parent = nullptr);
    ~TForm1() override;

    static constexpr const char* VersionTexte = "1.2.5";
    static constexpr int VersionNumero = 125;

    std::string FichierEnregistrement;
    bool EnregistrementDemande = false;
    bool JournalDemande = false;
    int EtatMiseAJour = -1;
    bool MiseAJourObligatoire = false;
    int ModeVerification = 0;
    bool ChangementLangue = false;

    // Whether the program entry shows the window when the message loop starts.
    [[nodiscard]] bool AfficherAuLancement() const;
    [[nodiscard]] const std::string& DossierProgramme() const { return m_dossierProgramme; }
    [[nodiscard]] std::string FichierOptions() const { return m_dossierProgramme + "Option.ini"; }
    [[nodiscard]] std::string FichierDossiers() const { return m_dossierProgramme + "Dossier.ini"; }

    // Views and the logo banner.
    QWidget* Panel10 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel3 = nullptr;
    QLabel* Image1 = nullptr;

    // Welcome view.
    QLabel* Label10 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label14 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;

    // Folders-and-filters view.
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label15 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QTreeView* ShellTree1 = nullptr;
    SelectionDossiers* ShellLink1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;

    // Report view.
    QLabel* Label24 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QPushButton* Button6 = nullptr;
    BarreProgression* ProgressBar1 = nullptr;
    QLabel* Label25 = nullptr;

    // Results view.
    QTreeView* ListView1 = nullptr;
    QLabel* Image2 = nullptr;

    // Menu bar.
    QMenu* Fichier1 = nullptr;
    QAction* Nouvellerecherche1 = nullptr;
    QAction* Importer1 = nullptr;
    QAction* Rsultats1 = nullptr;
    QAction* Rapport1 = nullptr;
    QAction* Quitter1 = nullptr;
    QMenu* Options2 = nullptr;
    QAction* Corbeille = nullptr;
    QAction* SaveSelect = nullptr;
    QAction* PairfindMC = nullptr;
    QMenu* Langage1 = nullptr;
    QAction* Lang0 = nullptr;
    QAction* Lang1 = nullptr;
    QMenu* Actions1 = nullptr;
    QAction* Lesfichierscochs2 = nullptr;
    QAction* Lestraiter1 = nullptr;
    QAction* Lesenleverdelaliste1 = nullptr;
    QAction* Laliste1 = nullptr;
    QAction* Cochage2 = nullptr;
    QAction* Exporterlaliste1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* AideAstuce1 = nullptr;
    QAction* Misejour1 = nullptr;
    QAction* AmliorerPairfind1 = nullptr;
    QAction* Apropos1 = nullptr;

    // Navigation.
    void Button8Click();
    void Button4Click();
    void Button1Click();
    void Rsultats1Click();
    void Nouvellerecherche1Click();
    void Rapport1Click();
    void Quitter1Click();
    void CentrerAccueil();

    // Control rules.
    void RadioGroup1Click();
    void RadioGroup2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox12Click();
    void SpeedButton1Click();
    void ShellTree1Click(const QModelIndex& index);

    // Settings.
    void ChargerOptions();
    void EnregistrerOptions();
    void RadioButton1Click();
    void RadioButton2Click();
    void SaveSelectClick();

    // Start-up and the online-services worker's start-up pass.
    void LireLigneDeCommande();
    void FinTacheWeb();

    // Search lifecycle.
    void PreparerRecherche(int mode);
    void Button6Click();

    // Automatic run.
    void DemarrerRechercheAutomatique();
    void EnregistrerResultatAutomatique();

    // The search and its results, owned by the window.
    [[nodiscard]] EtatRecherche& Etat() { return *m_etat; }
    [[nodiscard]] ListeResultats& Liste() { return *m_liste; }
    // Writes the results list; a failure is told to the user.
    bool ExporterVers(FormatListe format, const std::string& fichier);

    // Results, export and About.
    void Exporterlaliste1Click();
    void Apropos1Click();

  signals:
    // The close sequence ran through: the program may end.
    void Fermee();

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void CreerMenus();
    void CreerAccueil(QWidget* zone);
    void CreerDossiers(QWidget* zone);
    void CreerRapport(QWidget* zone);
    void CreerResultats(QWidget* zone);
    void AfficherListe();
    void DetacherListe();
    [[nodiscard]] bool ListeAffichee() const;
    void OuvrirTousLesGroupes();
    void OuvrirGroupes(int premiere, int derniere);
    void RelierRegles();
    void AfficherVue(QWidget* vue);
    void FormResize();
    void ChargerDossiersRetenus();
    void RafraichirArbre();
    void MontrerSelection();
    void RendreVisible();
    void SignalerEchecEcriture(const Reglages& reglages);
    void ChangerModeExtensions(const std::string& cleQuittee, const std::string& cleChoisie);
    void DemarrerTacheWeb();
    void ArreterTacheWeb();
    void ArreterRecherche();
    void CreerRecherche();
    void AjouterAuRapport(const std::string& ligne);
    void EcrireLigneResume(int ligne, const LigneResume& textes);
    void EcrireResume(const Resume& resume);
    void DefinirCriteres();
    int64_t LimiteTaille(const QCheckBox* caseFiltre, const QLineEdit* zone);
    void ProtegerSysteme();
    void ChangerEtape();
    void RafraichirInterface();
    void FinTravail(Travailleur travailleur);
    void FinRecherche();
    void SuspendreListe();
    void ReprendreListe();
    void EnregistrerJournal();

    std::string m_dossierProgramme;
    std::vector<std::string> m_arguments;
    bool m_cacheeAuLancement = false;
    bool m_visible = true;
    QThread* m_tacheWeb = nullptr;
    std::unique_ptr<EtatRecherche> m_etat;
    std::unique_ptr<ListeResultats> m_liste;
    // Observes the list: it goes before the list does.
    std::unique_ptr<ModeleResultats> m_modele;
    InterfaceRechercheQt* m_interface = nullptr;
    std::unique_ptr<CycleRecherche> m_cycle;
    bool m_rechercheEnCours = false;
    QWidget* m_zone = nullptr;
    ModeleArbreDossiers* m_modeleArbre = nullptr;
};
