/*
 * Builds the main window and ties its parts together. The constructor creates the session, the
 * model over its list, the menus, the four views and the helpers. It connects them, loads the
 * settings, reads the command line, restores the remembered folders and starts the online task.
 * Navigation shows one view at a time, and resizing keeps the views filling the client zone with
 * the welcome panel centred. The close sequence closes the session, may be refused by the online
 * services, then saves settings before emitting `Fermee`.
 */
#include "app/TForm1.h"

#include "app/ActionsResultats.h"
#include "app/Aide.h"
#include "app/ChoixLangue.h"
#include "app/CommandeDossiers.h"
#include "app/DossiersProteges.h"
#include "app/Fond.h"
#include "app/ImportationListe.h"
#include "app/LiaisonCochage.h"
#include "app/Logo.h"
#include "app/Messagerie.h"
#include "app/ModeleResultats.h"
#include "app/OptionsFenetre.h"
#include "app/Reglages.h"
#include "app/SelectionAuLancement.h"
#include "app/SelectionDossiers.h"
#include "app/SessionRecherche.h"
#include "app/Textes.h"
#include "app/VueAccueil.h"
#include "app/VueDossiers.h"
#include "app/VueRapport.h"
#include "app/VueResultats.h"
#include "checking/TForm4.h"
#include "common/ListeDossiers.h"
#include "online/ServicesEnLigne.h"
#include "platform/DossierProgramme.h"
#include "platform/DossierReglages.h"
#include "results/ListeResultats.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cstdio>

// The initialisers follow the header's declaration order. `m_dossierReglages` is built from
// `m_dossierProgramme`, and `m_modele` takes `m_session->Liste()`, so each of them must stay
// declared after the member it reads.
TForm1::TForm1(ParametresFenetre parametres, QWidget* parent)
    : QMainWindow(parent), m_dossierProgramme(std::move(parametres.DossierProgramme)),
      m_dossierReglages(DossierReglages(m_dossierProgramme)),
      m_arguments(std::move(parametres.Arguments)), m_cacheeAuLancement(parametres.Cachee),
      m_session(std::make_unique<SessionRecherche>()),
      m_modele(std::make_unique<ModeleResultats>(m_session->Liste())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdString(TexteFenetre("TForm1")));
    setMinimumSize(600, 508);

    m_zone = new QWidget(this);
    m_zone->setObjectName(QStringLiteral("ZoneClient"));
    PeindreFond(m_zone, Qt::white);
    setCentralWidget(m_zone);
    // The filter receives the zone's resize events; `eventFilter` uses them to lay out the views.
    m_zone->installEventFilter(this);

    m_menus = std::make_unique<MenusFenetre>(*menuBar());
    Image1 = new QLabel(m_zone);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Logo());
    Image1->setFixedSize(450, 60);
    m_accueil = new VueAccueil(m_zone);
    m_dossiers = new VueDossiers(FichierOptions(), m_zone);
    m_rapport = new VueRapport(*m_session, m_zone);
    m_resultats = new VueResultats(*m_modele, m_zone);
    // The online services and the four helpers below must exist before `RelierVues`, which
    // connects menu items to them.
    CreerServicesEnLigne();
    m_importation = new ImportationListe(*this);
    m_choixLangue = new ChoixLangue(*this);
    m_aide = new Aide(*this);
    m_actions = new ActionsResultats(*this);
    RelierVues();
    AfficherVue(m_accueil);

    ChargerOptions();
    auto* commande = new CommandeDossiers(*m_menus->PairfindMC, CheminExecutable(), this);
    Relier(m_menus->PairfindMC, commande, &CommandeDossiers::PairfindMCClick);
    // This runs after every `Relier` call, including the one just above, so only items still
    // lacking a handler are disabled.
    DesactiverItemsSansFonction();
    // `LireLigneDeCommande` may set `m_visible` back to false when the command line asks for a
    // hidden window.
    m_visible = true;
    FichierEnregistrement.clear();
    LireLigneDeCommande();
    // A hidden window is kept only when an automatic save was asked for. Otherwise message 19 is
    // shown and the window counts as visible again.
    if (!m_visible && !EnregistrementDemande) {
        AfficherMessage(this, Texte(19));
        m_visible = true;
    }
    // The box reflects whether a selection is remembered in Dossier.ini, and its state then
    // decides whether that selection is loaded.
    m_menus->SaveSelect->setChecked(SelectionEstRetenue(FichierDossiers()));
    m_dossiers->ChargerDossiersRetenus(FichierDossiers(), m_menus->SaveSelect->isChecked());
    m_dossiers->RafraichirArbre();
    m_dossiers->MontrerSelection();
    RemplirDossiersProteges();
    // The flag set from the command line tells the online task whether this is an automatic run.
    m_enLigne->DemarrerTacheWeb(EnregistrementDemande);
}

// The views go before the session whose model and signals they use.
TForm1::~TForm1() {
    m_enLigne->ArreterTacheWeb();
    // A mass-checking run reads the session's store: it stops before the
    // session goes.
    delete m_form4;
    // Deleting the zone destroys its children: the views, the logo and the welcome panel. This
    // happens here, while `m_session` and `m_modele` still exist.
    delete m_zone;
}

bool TForm1::AfficherAuLancement() const {
    // Example: a window started as "hidden" with `m_visible` still false is not shown. A window
    // not started hidden is always shown.
    return !m_cacheeAuLancement || m_visible;
}

void TForm1::RelierVues() {
    connect(m_accueil, &VueAccueil::Suivant, this, [this] { AfficherVue(m_dossiers); });
    connect(m_accueil, &VueAccueil::SuivantRefuse, this, [this] {
        if (EnregistrementDemande)
            RendreVisible();
    });
    connect(m_accueil, &VueAccueil::Resultats, this, &TForm1::Rsultats1Click);
    connect(m_dossiers, &VueDossiers::Retour, this, &TForm1::Button4Click);
    // Mode 1 starts a search rather than an import.
    connect(m_dossiers, &VueDossiers::Lancer, this, [this] { PreparerRecherche(1); });
    connect(m_rapport, &VueRapport::Annuler, m_session.get(), &SessionRecherche::Annuler);
    connect(m_rapport, &VueRapport::NouvelleRecherche, this, [this] { AfficherVue(m_dossiers); });
    connect(m_rapport, &VueRapport::Resultats, this, &TForm1::Rsultats1Click);
    // The end of a search reaches the window only through this signal.
    connect(m_session.get(), &SessionRecherche::Terminee, this, &TForm1::FinRecherche);

    const MenusFenetre& menus = *m_menus;
    Relier(menus.Rsultats1, this, &TForm1::Rsultats1Click);
    Relier(menus.Nouvellerecherche1, this, &TForm1::Nouvellerecherche1Click);
    Relier(menus.Rapport1, this, &TForm1::Rapport1Click);
    Relier(menus.Quitter1, this, &TForm1::Quitter1Click);
    Relier(menus.SaveSelect, this, &TForm1::SaveSelectClick);
    Relier(menus.Apropos1, this, &TForm1::Apropos1Click);
    Relier(menus.Exporterlaliste1, this, &TForm1::Exporterlaliste1Click);
    Relier(menus.Importer1, m_importation, &ImportationListe::Importer1Click);
    Relier(menus.Misejour1, m_enLigne, &ServicesEnLigne::Misejour1Click);
    Relier(menus.AmliorerPairfind1, m_enLigne, &ServicesEnLigne::AmliorerPairfind1Click);
    Relier(menus.Cochage2, this, &TForm1::Cochage2Click);
    Relier(menus.Lang1, m_choixLangue, &ChoixLangue::Lang1Click);
    Relier(menus.AideAstuce1, m_aide, &Aide::AideAstuce1Click);
    Relier(menus.Lestraiter1, m_actions, &ActionsResultats::Lestraiter1Click);
    Relier(menus.Lesenleverdelaliste1, m_actions,
           &ActionsResultats::Enleverlesfichierscochsdelaliste1Click);
}

// An item that would do nothing is shown disabled: every item gets its
// handler through Relier before this pass. Corbeille (a
// setting) and Lang0 (the current language) only show a state.
void TForm1::DesactiverItemsSansFonction() {
    // Actions that open submenus and separators are skipped; only leaf items are checked for the
    // `ProprieteRelie` mark.
    for (QAction* item : menuBar()->findChildren<QAction*>())
        if (item->menu() == nullptr && !item->isSeparator() && item != m_menus->Corbeille &&
            item != m_menus->Lang0 && !item->property(ProprieteRelie).toBool())
            item->setEnabled(false);
}

// Navigation.

void TForm1::AfficherVue(QWidget* vue) {
    // Exactly the view passed in is shown. A pointer that matches none of the four hides them all.
    for (QWidget* panneau :
         std::initializer_list<QWidget*>{m_accueil, m_dossiers, m_rapport, m_resultats})
        panneau->setVisible(panneau == vue);
    // The logo is hidden for every view except the welcome view. It reappears only when
    // `CentrerAccueil` finds room for it.
    if (vue != m_accueil)
        Image1->setVisible(false);
}

void TForm1::Button4Click() {
    AfficherVue(m_accueil);
    CentrerAccueil();
}

void TForm1::Rsultats1Click() {
    AfficherVue(m_resultats);
    // The Actions menu is shown only with the results view; the other navigation handlers hide it.
    m_menus->Actions1->menuAction()->setVisible(true);
}

void TForm1::Nouvellerecherche1Click() {
    AfficherVue(m_accueil);
    CentrerAccueil();
    m_menus->Actions1->menuAction()->setVisible(false);
}

void TForm1::Rapport1Click() {
    AfficherVue(m_rapport);
    m_menus->Actions1->menuAction()->setVisible(false);
}

void TForm1::Quitter1Click() {
    close();
}

void TForm1::RendreVisible() {
    m_visible = true;
    showMaximized();
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    // Three views are stretched to fill the zone. The welcome panel keeps its size and is only
    // recentred.
    if (objet == m_zone && evenement->type() == QEvent::Resize) {
        for (QWidget* vue : std::initializer_list<QWidget*>{m_dossiers, m_rapport, m_resultats})
            vue->setGeometry(m_zone->rect());
        // `isVisibleTo(this)` checks visibility relative to the window, so recentring also happens
        // while the window itself is hidden.
        if (m_accueil->isVisibleTo(this))
            CentrerAccueil();
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void TForm1::CentrerAccueil() {
    const int largeur = m_zone->width();
    const int hauteur = m_zone->height();
    const int pw = m_accueil->width();
    const int ph = m_accueil->height();
    int haut = 0;
    // Example: zone 800×600 and panel 400×300 give a spare height of 300, which is at least 62.
    // Then `hautLogo` = (300−62)/3 = 79, the logo goes to (198, 79) and the panel to (200, 141).
    if (hauteur - ph >= 62) {
        const int hautLogo = (hauteur - ph - 62) / 3;
        haut = hautLogo + 62;
        Image1->move(largeur / 2 - pw / 2 - 2, hautLogo);
        Image1->setVisible(true);
    } else {
        // With less than 62 pixels to spare there is no logo. Example: spare 40 gives `haut` 20. A
        // panel taller than the zone gives a negative top.
        haut = (hauteur - ph) / 2;
        Image1->setVisible(false);
    }
    m_accueil->move((largeur - pw) / 2, haut);
}

// Settings.

void TForm1::ChargerOptions() {
    ChargerOptionsDans(*this, FichierIni(FichierOptions()));
    // The welcome view's rules are applied only after the options have been loaded into the
    // controls.
    m_accueil->AppliquerRegles();
}

void TForm1::EnregistrerOptions() {
    Reglages options(FichierOptions());
    EnregistrerOptionsDe(*this, options);
    // A failure to write Option.ini is reported before Dossier.ini is considered.
    SignalerEchec(options);
    if (!m_menus->SaveSelect->isChecked())
        return;
    // The folder list is written only while SaveSelect is checked. A returned failure is shown
    // with its text.
    if (const auto echec =
            EcrireListeDossiers(FichierDossiers(), m_dossiers->ShellLink1->Entrees()))
        AfficherMessage(this, QString::fromStdString(echec->Texte()));
}

void TForm1::SignalerEchec(const Reglages& reglages) {
    if (reglages.Echec())
        AfficherMessage(this, QString::fromStdString(reglages.Echec()->Texte()));
}

void TForm1::SaveSelectClick() {
    if (!m_menus->SaveSelect->isChecked())
        std::remove(FichierDossiers().c_str());
}

// Shown without being modal: the list stays at hand while rules are chosen.
void TForm1::Cochage2Click() {
    // A window built without the mass-checking dialog ignores this item.
    if (m_form4 == nullptr)
        return;
    m_form4->show();
    m_form4->raise();
    m_form4->activateWindow();
}

// Close sequence.

void TForm1::closeEvent(QCloseEvent* evenement) {
    // The session's workers are stopped and joined before anything else in the sequence.
    m_session->Fermer();
    hide();
    // When the online services refuse, the event is ignored and nothing below runs, although the
    // session has already been closed and the window hidden.
    if (m_enLigne->FermetureRefusee()) {
        evenement->ignore();
        return;
    }
    m_enLigne->InstallerMiseAJour();
    m_enLigne->ArreterTacheWeb();
    // The checking words are saved only when a dialog exists and no language change is under way.
    if (m_form4 && !ChangementLangue)
        EnregistrerMotsCochage(*this, *m_form4);
    EnregistrerOptions();
    // This comes after the options have been written.
    m_enLigne->Relancer();
    evenement->accept();
    // `Fermee` is emitted only once the close has been accepted.
    emit Fermee();
}
