// What the command line asks of the main window, and the start-up pass of the
// online-services worker that lets an automatic run begin.
#include "app/LigneDeCommande.h"
#include "app/Messagerie.h"
#include "app/SelectionDossiers.h"
#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/VueDossiers.h"
#include "engine/CycleRecherche.h"
#include "online/ServicesEnLigne.h"

#include <QAction>

void TForm1::LireLigneDeCommande() {
    const LigneDeCommande ligne = ::LireLigneDeCommande(m_arguments, m_dossierProgramme);
    for (const std::string& dossier : ligne.Dossiers)
        Dossiers().ShellLink1->Ajouter(dossier);
    if (ligne.EnregistrementDemande) {
        FichierEnregistrement = ligne.FichierEnregistrement;
        EnregistrementDemande = true;
    }
    JournalDemande = JournalDemande || ligne.JournalDemande;
    if (ligne.Cachee)
        m_visible = false;
    for (const std::string& message : ligne.MessagesErreur)
        AfficherMessage(this, QString::fromStdString(message));
}

// The online services, and the end of the online-services worker: the end of
// its start-up pass starts an automatic run.
void TForm1::CreerServicesEnLigne() {
    EnvironnementEnLigne environnement;
    environnement.DossierProgramme = m_dossierProgramme;
    environnement.FichierOptions = FichierOptions();
    environnement.VersionTexte = VersionTexte;
    environnement.VersionNumero = VersionNumero;
    environnement.Langue = [this] { return Menus().Lang0->text().remove(u'&').toStdString(); };
    environnement.Informer = &AfficherMessage;
    environnement.Demander = [](QWidget* parent, const QString& titre, const QString& texte) {
        return PoserQuestion(parent, texte, titre, true);
    };
    m_enLigne = new ServicesEnLigne(this, environnement);
    connect(m_enLigne, &ServicesEnLigne::FermetureDemandee, this, &QWidget::close);
    connect(m_enLigne, &ServicesEnLigne::TacheWebTerminee, this, &TForm1::FinTacheWeb);
    m_session->Cycle().EnvoyerRapportBug = [this](const RapportBug& compteurs) {
        m_enLigne->SignalerErreurRecherche(compteurs);
    };
    m_session->Import().EnvoyerRapportBug = [this](int32_t avancement) {
        m_enLigne->SignalerErreurImportation(avancement);
    };
}

void TForm1::FinTacheWeb() {
    if (EnregistrementDemande &&
        m_enLigne->MiseAJour.ModeVerification == CycleMiseAJour::ModeDemarrage)
        DemarrerRechercheAutomatique();
}
