/*
 * Owns one search's state, results list, relay, search cycle and import, and turns their events
 * into Qt signals for the window. m_etat is built before m_liste, and the relay before the cycle
 * and the import, since each takes references to the ones before it. Workers reach this object
 * only through RelaisRecherche, as SuiviRecherche; m_enCours, set when a search or an import
 * starts, makes late stage, progress and refresh events do nothing. The report is kept as lines in
 * m_rapport, and m_resume holds the summary lines.
 */
#include "app/SessionRecherche.h"

#include "app/RelaisRecherche.h"
#include "app/SortieImportationQt.h"
#include "common/Messages.h"
#include "results/ExportListe.h"
#include "results/FichierSortie.h"
#include "results/ListeResultats.h"

SessionRecherche::SessionRecherche(QObject* parent)
    : QObject(parent), m_etat(std::make_unique<EtatRecherche>()),
      m_liste(std::make_unique<ListeResultats>(*m_etat)) {
    // The relay is a Qt child of the session, and the cycle is given it both for its progress
    // calls and for its result rows.
    m_relais = new RelaisRecherche(*this, *m_liste, this);
    m_cycle = std::make_unique<CycleRecherche>(*m_etat, *m_relais, *m_relais);
    // The import's start, end of reading and end are forwarded as two signals and FinImportation.
    m_sortieImportation = std::make_unique<SortieImportationQt>(
        *m_relais, *this,
        SortieImportationQt::Destinataire{[this](int maximum) { emit LectureCommencee(maximum); },
                                          [this] { emit LectureFinie(); },
                                          [this] { FinImportation(); }});
    m_importation = std::make_unique<Importation>(*m_etat, *m_liste, *m_sortieImportation);
}

SessionRecherche::~SessionRecherche() = default;

// Resets the stage, the stop and error counts, the report and every summary line before a run,
// telling listeners of each.
void SessionRecherche::Preparer() {
    m_etat->Etape = 0;
    m_etat->Arret = ARRET_AUCUN;
    m_etat->NbErreurs = 0;
    m_rapport.clear();
    emit RapportVide();
    m_resume.fill(LigneResumeZero());
    emit ResumeModifie();
}

void SessionRecherche::AjouterAuRapport(const std::string& ligne) {
    m_rapport.push_back(ligne);
    emit LigneAjoutee(QString::fromStdString(ligne));
}

void SessionRecherche::Demarrer(const CriteresRecherche& criteres) {
    m_etat->DefinirCriteres(criteres);
    emit Demarree();
    m_enCours = true;
    m_cycle->Demarrer();
}

// The summary is added to the report itself, so it stays in m_rapport after saving; each line
// shows a row's legend, its count and its total size.
ResultatEcriture SessionRecherche::EnregistrerJournal(const std::string& fichier) {
    AjouterAuRapport("");
    AjouterAuRapport(Message(53));
    const char* legendes[] = {"ListView2.Ligne0", "ListView2.Ligne1", "ListView2.Ligne2"};
    for (std::size_t ligne = 0; ligne < m_resume.size(); ++ligne)
        AjouterAuRapport(" ¤ " + TexteFenetre(legendes[ligne]) + " : " + m_resume[ligne].Nombre +
                         " (" + m_resume[ligne].TailleTotale + ")");
    FichierSortie sortie(fichier);
    for (const std::string& ligne : m_rapport)
        sortie.EcrireLigne(ligne);
    return sortie.Fermer();
}

ResultatEcriture SessionRecherche::EnregistrerListe(const std::string& fichier,
                                                    SuiviProgression& suivi) {
    const std::optional<FormatListe> format = FormatSelonExtension(fichier);
    // An empty list or a name whose extension gives no format writes nothing and still reports
    // success.
    if (m_liste->NombreLignes() == 0 || !format)
        return ResultatEcriture::Succes();
    return ExporterDansLeFormat(*m_liste, *format, fichier, suivi);
}

// A list read back is a result like a search's: the session runs one or
// the other, and the same cancel and close stop either.
void SessionRecherche::DemarrerImportation(const ListeAImporter& liste) {
    // The list is emptied before the import's worker starts.
    m_liste->ViderResultats();
    emit Demarree();
    m_enCours = true;
    m_importation->Demarrer(liste.Fichier, liste.Format);
}

void SessionRecherche::Annuler() {
    m_cycle->Annuler();
}

void SessionRecherche::Fermer() {
    m_cycle->Fermer();
    m_importation->Fermer();
}

// Only the summary lines present in resume are replaced; the signal is emitted once, and only if
// one was.
void SessionRecherche::AppliquerResume(const ::Resume& resume) {
    bool modifie = false;
    for (std::size_t ligne = 0; ligne < resume.size(); ++ligne)
        if (resume[ligne]) {
            m_resume[ligne] = *resume[ligne];
            modifie = true;
        }
    if (modifie)
        emit ResumeModifie();
}

// A beat or a stage change that arrives after the end of the search would
// overwrite what the end has shown.
void SessionRecherche::ChangerEtape() {
    if (!m_enCours)
        return;
    const ChangementEtape changement = CalculerChangerEtape(*m_etat);
    // A stage change may replace only the first summary line.
    if (changement.Ligne0)
        AppliquerResume({changement.Ligne0, std::nullopt, std::nullopt});
    emit EtapeChangee(changement);
}

void SessionRecherche::ProgressionChangee() {
    if (m_enCours)
        emit PositionChangee(m_etat->PositionProgression.load());
}

void SessionRecherche::RafraichirInterface() {
    if (!m_enCours)
        return;
    const Rafraichissement affichage = CalculerRafraichissement(*m_etat);
    AppliquerResume(affichage.Lignes);
    emit Rafraichie(affichage);
}

void SessionRecherche::FinTravail(Travailleur travailleur) {
    // The cycle decides whether this worker's end is the definitive end of the search.
    const FinDeTravail fin = m_cycle->TerminerTravail(travailleur);
    const bool terminee = fin.Recherche && fin.Recherche->Definitive();
    if (terminee) {
        m_enCours = false;
        // A uniques list tells its own count: files that could not be read
        // are in neither count nor list.
        AppliquerResume(MajResume(*m_etat, m_etat->ModeDoublons
                                               ? std::nullopt
                                               : std::optional<int64_t>(m_liste->NombreLignes())));
    }
    // Report lines come after the final summary and before Terminee, so listeners of Terminee see
    // the complete report.
    for (const std::string& ligne : fin.LignesRapport)
        AjouterAuRapport(ligne);
    if (terminee)
        emit Terminee(*fin.Recherche);
}

void SessionRecherche::FinImportation() {
    const FinDImportation fin = m_importation->FinImportation();
    // An ignored end leaves m_enCours as it is and emits nothing.
    if (fin.Ignoree)
        return;
    m_enCours = false;
    for (const std::string& ligne : fin.LignesRapport)
        AjouterAuRapport(ligne);
    emit ImportationTerminee(fin);
}
