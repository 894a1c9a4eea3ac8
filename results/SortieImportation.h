#pragma once

#include "results/LigneResultat.h"

#include <cstdint>
#include <string>

// Everything an import hands over to the GUI thread. The worker calls these
// from its own thread; an implementation delivers them on the GUI thread in
// the order they were made, and none may block waiting for the GUI thread
// (the GUI thread joins the worker when it stops an import).
class SortieImportation {
  public:
    virtual ~SortieImportation() = default;

    // One complete line of the report log.
    virtual void AjouterAuRapport(const std::string& ligne) = 0;
    // The results list loses all rows and headers (the result store was
    // emptied by Importation::Demarrer).
    virtual void ViderResultats() = 0;
    // Appends the row of Fichiers[fichier] with that group id and returns its
    // id: the number of rows added before it since ViderResultats. It may
    // return before the row reaches the list.
    [[nodiscard]] virtual IdLigne AjouterLigne(int32_t fichier, int32_t groupe) = 0;
    // Reading begins: the progress bar leaves its marquee style for a normal
    // bar from 0 to `maximum`, at 0.
    virtual void DebutLecture(int32_t maximum) = 0;
    // EtatRecherche::PositionProgression changed; called after each line or
    // section: an implementation may keep only the latest value.
    virtual void ProgressionChangee() = 0;
    // Reading ended without a cancel: the cancel button is disabled, then the
    // list is sorted with ColonneTri = -1.
    virtual void LectureTerminee() = 0;
    // The worker's run is over; its last call. The GUI thread then runs
    // Importation::FinImportation.
    virtual void FinImportation() = 0;
};
