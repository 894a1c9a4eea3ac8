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
// The window owns the worker: it joins it when it ends, at close, or when
// the window goes.
void TForm1::DemarrerTacheWeb() {
    m_tacheWeb.reset(QThread::create([this] {
        int creation = 0;
        ModeVerification.compare_exchange_strong(creation, 2);
    }));
    connect(m_tacheWeb.get(), &QThread::finished, this, &TForm1::FinTacheWeb);
    m_tacheWeb->start();
}

void TForm1::ArreterTacheWeb() {
    if (!m_tacheWeb)
        return;
    disconnect(m_tacheWeb.get(), nullptr, this, nullptr);
    m_tacheWeb->wait();
    m_tacheWeb.reset();
}

void TForm1::FinTacheWeb() {
    ArreterTacheWeb();
    if (EtatMiseAJour == 1 || EtatMiseAJour == 4) {
        const bool fermer = EtatMiseAJour == 4;
        EtatMiseAJour = -1;
        if (fermer)
            close();
    }
    if (EnregistrementDemande && ModeVerification == 2)
        DemarrerRechercheAutomatique();
}
