#pragma once

#include <string>

// The search workers.
enum class Travailleur { Recherche, Analyse, MAJInterface };

// The report and progress side of what a search hands over to the thread
// that shows it; the rows go to a DestinationLignes. The workers call both
// from their own threads. Whoever receives them for a window passes each
// call on to the GUI thread and delivers them there in the order they were
// made, the calls of both sides in one order (calls of one worker keep their
// order; the engine never relies on an order between two workers). No call
// may block waiting for the GUI thread: the GUI thread joins the workers
// when it stops a search.
class SuiviRecherche {
  public:
    virtual ~SuiviRecherche() = default;

    // One line of the report log, complete: a time-stamped line already
    // begins with its time stamp.
    virtual void AjouterAuRapport(const std::string& ligne) = 0;

    // The stage became 2 or 4 (or a stop was seen there). The engine has
    // already set what the stage change writes into EtatRecherche
    // (ModeAffichage, PositionProgression).
    virtual void ChangerEtape() = 0;

    // EtatRecherche::PositionProgression changed during the uniques listing.
    // Called once per file listed: a receiver may keep only the latest value.
    virtual void ProgressionChangee() = 0;

    // The refresher's beat (every 200 ms while a search runs). A receiver
    // may drop a beat while the previous one is still waiting.
    virtual void RafraichirInterface() = 0;

    // The run of a worker is over; the last call that worker makes. The
    // receiving thread then runs CycleRecherche::TerminerTravail.
    virtual void FinTravail(Travailleur travailleur) = 0;
};
