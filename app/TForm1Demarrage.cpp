// What the command line asks of the main window, and the start-up pass of the
// online-services worker that lets an automatic run begin.
#include "app/LigneDeCommande.h"
#include "app/Messagerie.h"
#include "app/SelectionDossiers.h"
#include "app/TForm1.h"
#include "app/VueDossiers.h"

#include <QThread>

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

// The start-up pass of the online-services worker. In an automatic run it
// makes no update check, and its end starts the search.
void TForm1::DemarrerTacheWeb() {
    m_tacheWeb = QThread::create([this] {
        if (ModeVerification == 0)
            ModeVerification = 2;
    });
    connect(m_tacheWeb, &QThread::finished, this, &TForm1::FinTacheWeb);
    connect(m_tacheWeb, &QThread::finished, m_tacheWeb, &QObject::deleteLater);
    m_tacheWeb->start();
}

void TForm1::ArreterTacheWeb() {
    if (m_tacheWeb == nullptr)
        return;
    disconnect(m_tacheWeb, nullptr, this, nullptr);
    m_tacheWeb = nullptr;
}

void TForm1::FinTacheWeb() {
    if (EtatMiseAJour == 1 || EtatMiseAJour == 4) {
        const bool fermer = EtatMiseAJour == 4;
        EtatMiseAJour = -1;
        if (fermer)
            close();
    }
    m_tacheWeb = nullptr;
    if (EnregistrementDemande && ModeVerification == 2)
        DemarrerRechercheAutomatique();
}
