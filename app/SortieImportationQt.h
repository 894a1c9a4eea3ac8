#pragma once

#include "results/SortieImportation.h"

#include <functional>

class RelaisRecherche;
class QObject;

// What the import worker hands over, carried onto the GUI thread. Report
// lines and every change to the results list go through the search's queue,
// in the order they were made; the other calls are posted to `contexte`'s
// thread. The end first delivers whatever the queue still holds, so that the
// end handler sees every row.
class SortieImportationQt final : public SortieImportation {
  public:
    // What the GUI thread does with the calls that are not list changes.
    struct Destinataire {
        std::function<void(int maximum)> DebutLecture;
        std::function<void()> LectureTerminee;
        std::function<void()> FinImportation;
    };

    SortieImportationQt(RelaisRecherche& file, QObject& contexte, Destinataire destinataire);

    void AjouterAuRapport(const std::string& ligne) override;
    void ViderResultats() override;
    [[nodiscard]] IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void DebutLecture(int32_t maximum) override;
    void ProgressionChangee() override;
    void LectureTerminee() override;
    void FinImportation() override;

  private:
    RelaisRecherche& m_file;
    QObject& m_contexte;
    Destinataire m_destinataire;
};
