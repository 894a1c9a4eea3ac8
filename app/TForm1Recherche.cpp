// The set-up of a search from the wizard and its end on the window.
#include "app/DossiersProteges.h"
#include "app/FichiersRemplaces.h"
#include "app/Messagerie.h"
#include "app/Reglages.h"
#include "app/SelectionDossiers.h"
#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/Textes.h"
#include "app/VueAccueil.h"
#include "app/VueDossiers.h"
#include "app/VueRapport.h"
#include "app/VueResultats.h"
#include "checking/TForm4.h"
#include "common/Messages.h"
#include "engine/ChoixRecherche.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

// Reset the step first so that it is already 0 when the early return below leaves the search
// unstarted.
void TForm1::PreparerRecherche(int mode, const ListeAImporter* liste) {
    m_session->Etat().Etape = 0;
    // A mode 1 search needs at least one chosen folder; without one it only shows message 9, and
    // it also closes the window when EnregistrementDemande is set.
    if (mode == 1 && m_dossiers->ShellLink1->EstVide()) {
        AfficherMessage(this, Texte(9));
        if (EnregistrementDemande)
            close();
        return;
    }
    m_session->Preparer();
    m_rapport->Preparer(mode == 1);
    AfficherVue(m_rapport);
    PreparationRecherche preparation;
    if (mode == 1) {
        ChoixRecherche choix;
        m_accueil->LireChoix(choix);
        m_dossiers->LireChoix(choix);
        // DefinirCriteres combines the choices of the two views with DossiersProteges; the report
        // lines it builds are copied into the session report a few lines below.
        preparation = DefinirCriteres(choix, DossiersProteges);
        // The excluded files are taken from FichiersRemplaces, which receives the save file and
        // both flags.
        preparation.Criteres.FichiersExclus =
            FichiersRemplaces(FichierEnregistrement, EnregistrementDemande, JournalDemande);
        m_dossiers->AppliquerPreparation(preparation);
        for (const std::string& ligne : preparation.LignesRapport)
            m_session->AjouterAuRapport(ligne);
    } else if (liste) {
        m_session->AjouterAuRapport(Message(38));
        m_session->AjouterAuRapport(liste->Fichier);
    }
    // Repaint so that the report view is drawn before the search starts.
    repaint();
    m_session->AjouterAuRapport("");
    // The list stays suspended while the search fills it, and FinRecherche resumes it.
    m_resultats->SuspendreListe();
    // Copy the flag before Demarrer or DemarrerImportation so that the session can read it.
    m_session->Etat().EnregistrementDemande = EnregistrementDemande;
    if (mode == 1)
        m_session->Demarrer(preparation.Criteres);
    else if (liste)
        m_session->DemarrerImportation(*liste);
    m_menus->Nouvellerecherche1->setEnabled(false);
    m_menus->Rsultats1->setEnabled(false);
    m_menus->Rapport1->setEnabled(true);
    // Store Edit3's text under "Analyse"/"Ko compare" in the options file, then hand the options
    // to SignalerEchec.
    Reglages options(FichierOptions());
    options.EcrireTexte("Analyse", "Ko compare", m_accueil->Edit3->text().toStdString());
    SignalerEchec(options);
}

void TForm1::FinRecherche(const FinDeRecherche& fin) {
    const EtatRecherche& etat = m_session->Etat();
    m_rapport->Terminer(fin, etat.NombreGroupes(), etat.ModeDoublons,
                        m_menus->Nouvellerecherche1->text(), m_menus->Rsultats1->text());
    // The results menu and Button7 are enabled only when the search produced results.
    m_menus->Rsultats1->setEnabled(fin.AvecResultats);
    m_accueil->Button7->setEnabled(fin.AvecResultats);
    m_resultats->ReprendreListe();
    // m_form4 may be null, and then no tree is refreshed.
    if (fin.AvecResultats && m_form4)
        m_form4->ActualiserArbre(etat.InclureCaches);
    m_menus->Nouvellerecherche1->setEnabled(true);
    if (fin.BoiteErreurs)
        AfficherMessage(this, QString::number(etat.NbErreurs.load()) + Texte(14));
    repaint();
    // The journal is written first, then the automatic save, each only when its flag is set.
    if (JournalDemande)
        EnregistrerJournal();
    if (EnregistrementDemande)
        EnregistrerResultatAutomatique();
}
