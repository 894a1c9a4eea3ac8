#pragma once

#include "app/AffichageRecherche.h"
#include "engine/CycleRecherche.h"
#include "engine/EtatRecherche.h"
#include "engine/SuiviRecherche.h"
#include "results/Importation.h"
#include "results/ResultatEcriture.h"
#include "results/SuiviProgression.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

class RelaisRecherche;
class SortieImportationQt;
class ListeResultats;

// One search at a time and what it leaves: the result store, the results
// list, the report (kept as lines) and the summary, and
// the life of the workers. It needs an event loop but no widget: the window
// shows what its signals say, and a run without window waits for Terminee.
// Every operation runs on the thread that made it; the workers' calls reach
// it there through one relay, the report and ends here, the rows straight
// into the results list.
class SessionRecherche : public QObject, private SuiviRecherche {
    Q_OBJECT
  public:
    explicit SessionRecherche(QObject* parent = nullptr);
    ~SessionRecherche() override;

    [[nodiscard]] EtatRecherche& Etat() { return *m_etat; }
    [[nodiscard]] ListeResultats& Liste() { return *m_liste; }
    [[nodiscard]] CycleRecherche& Cycle() { return *m_cycle; }
    // Its EnvoyerRapportBug sends the problem report of an import.
    [[nodiscard]] Importation& Import() { return *m_importation; }

    [[nodiscard]] const std::vector<std::string>& Rapport() const { return m_rapport; }
    // The three summary rows: "Inclus dans la recherche", "Dupliqués", "Uniques".
    [[nodiscard]] const std::array<LigneResume, 3>& LignesResume() const { return m_resume; }
    [[nodiscard]] bool EnCours() const { return m_enCours; }

    // The first steps of a set-up: no stop, no error, an empty report, and
    // the summary at zero.
    void Preparer();
    void AjouterAuRapport(const std::string& ligne) override;
    // Takes the criteria and starts the workers.
    void Demarrer(const CriteresRecherche& criteres);
    // The report file of an automatic run: the summary block is added to the
    // report, then the whole report is written to `fichier`.
    [[nodiscard]] ResultatEcriture EnregistrerJournal(const std::string& fichier);
    // The list of an automatic run, in the format the extension of `fichier`
    // names; nothing when the list is empty or the extension names none.
    [[nodiscard]] ResultatEcriture EnregistrerListe(const std::string& fichier,
                                                    SuiviProgression& suivi);

    // Empties the results and starts reading the list on the import's worker.
    void DemarrerImportation(const ListeAImporter& liste);
    // The cancel button: the workers stop at their next test.
    void Annuler();
    // The program is closing: the end handlers do nothing more and the
    // workers are joined.
    void Fermer();

  signals:
    void RapportVide();
    void LigneAjoutee(const QString& ligne);
    void ResumeModifie();
    void Demarree();
    void EtapeChangee(const ChangementEtape& changement);
    void Rafraichie(const Rafraichissement& affichage);
    void PositionChangee(int position);
    // The search is over: its closing lines are in the report.
    void Terminee(const FinDeRecherche& fin);
    // The import reads its list: the progress bar runs from 0 to `maximum`.
    void LectureCommencee(int maximum);
    // The import has read its whole list: it can no longer be cancelled.
    void LectureFinie();
    // The import is over: its closing lines are in the report.
    void ImportationTerminee(const FinDImportation& fin);

  private:
    // What the relay delivers of the workers' calls.
    void ChangerEtape() override;
    void ProgressionChangee() override;
    void RafraichirInterface() override;
    void FinTravail(Travailleur travailleur) override;

    void AppliquerResume(const ::Resume& resume);
    void FinImportation();

    std::unique_ptr<EtatRecherche> m_etat;
    std::unique_ptr<ListeResultats> m_liste;
    RelaisRecherche* m_relais = nullptr;
    std::unique_ptr<CycleRecherche> m_cycle;
    std::unique_ptr<SortieImportationQt> m_sortieImportation;
    std::unique_ptr<Importation> m_importation;
    std::vector<std::string> m_rapport;
    std::array<LigneResume, 3> m_resume;
    bool m_enCours = false;
};
