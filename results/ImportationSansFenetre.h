#pragma once

#include "results/Importation.h"
#include "results/SortieImportation.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class ListeResultats;
struct EtatRecherche;

// Runs a whole import without a window, for the tests, the benchmark and
// the tools: the worker's calls go straight to the results list (one at a
// time, in order), the report lines are kept, and the end handler runs on
// the caller's thread once the worker is done.
class ImportationSansFenetre final : private SortieImportation {
  public:
    ImportationSansFenetre(EtatRecherche& etat, ListeResultats& liste);

    [[nodiscard]] Importation& Travail() { return m_importation; }
    [[nodiscard]] const std::vector<std::string>& Rapport() const { return m_rapport; }
    // The progress bar as the window would show it.
    [[nodiscard]] int32_t Maximum() const { return m_maximum; }
    [[nodiscard]] bool Annulable() const { return m_annulable; }

    // Called on the worker's thread after each line or section (tests: a
    // cancel at a chosen place).
    std::function<void(int32_t position)> SurProgression;

    // Returns once the import is over; the end handler's lines are in the
    // report too.
    FinDImportation Executer(const std::string& fichier, FormatImport format);

  private:
    void AjouterAuRapport(const std::string& ligne) override;
    void ViderResultats() override;
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void DebutLecture(int32_t maximum) override;
    void ProgressionChangee() override;
    void LectureTerminee() override;
    void FinImportation() override;

    EtatRecherche& m_etat;
    ListeResultats& m_liste;
    std::mutex m_verrou;
    std::condition_variable m_signal;
    bool m_fini = false;
    std::vector<std::string> m_rapport;
    int32_t m_maximum = 0;
    bool m_annulable = true;
    Importation m_importation;
};
