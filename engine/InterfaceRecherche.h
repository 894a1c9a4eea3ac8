#pragma once

#include "engine/EtatRecherche.h"

#include <cstdint>
#include <string>

// The search workers.
enum class Travailleur { Recherche, Analyse, MAJInterface };

// Everything a search hands over to the GUI thread. The workers call these
// operations from their own threads; an implementation passes each call on
// to the GUI thread and delivers them there in the order they were made
// (calls of one worker keep their order; the engine never relies on an order
// between two workers). No operation may block waiting for the GUI thread:
// the GUI thread joins the workers when it stops a search.
//
// The window implements it with queued calls; the headless driver
// (RechercheSansFenetre) with plain ones.
class InterfaceRecherche {
  public:
    virtual ~InterfaceRecherche() = default;

    // One line of the report log, complete: a time-stamped line already
    // begins with its time stamp.
    virtual void AjouterAuRapport(const std::string& ligne) = 0;

    // The results list loses all rows and group headers and switches grouped
    // display on. The result store itself is emptied by the engine before
    // the workers start (CycleRecherche::Demarrer): this call must not touch
    // EtatRecherche.
    virtual void ViderResultats() = 0;

    // Appends the row of Fichiers[fichier] to the list with that group id
    // (0 for a uniques list) and returns its id: the number of rows added
    // before it since ViderResultats. It may return before the row reaches
    // the list (rows may be delivered in batches, in order); the engine
    // keeps the id in CGroupe::Lignes.
    [[nodiscard]] virtual IdLigne AjouterLigne(int32_t fichier, int32_t groupe) = 0;

    // The stage became 2 or 4 (or a stop was seen there): the report page
    // updates its progress display, computed by CalculerChangerEtape. The
    // engine has already set what the stage change writes into
    // EtatRecherche (ModeAffichage, PositionProgression).
    virtual void ChangerEtape() = 0;

    // ColonneTri = -1 and the list is sorted.
    virtual void TrierParDefaut() = 0;
    // The headers of a duplicates list, once all its rows exist.
    virtual void AfficherGroupes() = 0;
    // The header of the single group of a uniques list.
    virtual void AfficherGroupeUniques(int32_t nombre) = 0;

    // EtatRecherche::PositionProgression changed during the uniques listing.
    // Called once per file listed: an implementation may keep only the
    // latest value.
    virtual void ProgressionChangee() = 0;

    // The refresher's beat (every 200 ms while a search runs): the report
    // page shows what CalculerRafraichissement gives. An implementation may
    // drop a beat while the previous one is still waiting.
    virtual void RafraichirInterface() = 0;

    // The run of a worker is over; the last call that worker makes. The GUI
    // thread then runs the worker's end handler (CycleRecherche::FinRecherche,
    // FinAnalyse or FinMAJInterface).
    virtual void FinTravail(Travailleur travailleur) = 0;
};
