#pragma once

#include "engine/ContexteTravail.h"
#include "engine/DestinationLignes.h"
#include "engine/EtatRecherche.h"
#include "engine/SuiviRecherche.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// What the problem report of an internal interruption carries.
struct RapportBug {
    int32_t nbfichier = 0;
    int32_t nbdouble = 0;
    int32_t avancement = 0;
    int32_t nbRelanceA = 0;
    int32_t nbRelanceR = 0;
    int32_t nbRelanceMI = 0;
};

// What the window does after FinRecherche.
struct FinDeRecherche {
    // The program is closing (Arret 3): nothing more is done.
    bool Ignoree = false;
    // A new scanning and verifying worker took over: nothing more is done.
    bool Relancee = false;
    // Something was found: the button leads to the results ("Résultats"),
    // else "Aucun résultat" and "Nouvelle recherche".
    bool AvecResultats = false;
    // The worker did not reach its normal end: the list resumes repainting
    // its groups too.
    bool ReprendreGroupes = false;
    // The information box with the error count is shown.
    bool BoiteErreurs = false;
    // Lines for the report log, in order: the internal interruption line if
    // any, then the closing line. The caller appends them at once (they
    // precede the summary block of an unattended run).
    std::vector<std::string> LignesRapport;

    // Neither ignored nor relaunched: the search is over.
    [[nodiscard]] bool Definitive() const { return !Ignoree && !Relancee; }
};

// What the end handler of a worker leaves to the thread that runs it.
struct FinDeTravail {
    // Lines for the report log, appended at once, in order.
    std::vector<std::string> LignesRapport;
    // Set when the scanning and verifying worker ended: what FinRecherche
    // decided.
    std::optional<FinDeRecherche> Recherche;
};

// The life of a search on its three workers, without the widgets: the
// window (or the headless driver) calls Demarrer, runs TerminerTravail on
// its own thread when SuiviRecherche::FinTravail says a worker is done,
// and Annuler or Fermer on the user's command. Every operation is called
// from that one thread. Whoever owns the object owns the worker threads:
// the destructor stops the search (Arret 3) if it still runs and joins them.
class CycleRecherche {
  public:
    CycleRecherche(EtatRecherche& etat, SuiviRecherche& suivi, DestinationLignes& lignes);
    ~CycleRecherche();
    CycleRecherche(const CycleRecherche&) = delete;
    CycleRecherche& operator=(const CycleRecherche&) = delete;

    // The set-up's last steps for a search: counters and indexes reset, the
    // result store emptied, the three workers started (scanning and
    // verifying, refresher, pairing). The criteria, filters and Racines of
    // EtatRecherche must be set, and Arret, NbErreurs and Etape too.
    void Demarrer();

    // Runs the end handler of the worker whose run is over.
    FinDeTravail TerminerTravail(Travailleur travailleur);
    // The end handlers. FinAnalyse gives the internal interruption line to
    // append to the report log, if any.
    FinDeRecherche FinRecherche();
    std::vector<std::string> FinAnalyse();
    void FinMAJInterface();

    // Workers started and whose end handler has not run yet.
    [[nodiscard]] int TravailleursEnCours() const { return m_enCours; }

    // The cancel button: Arret = 2.
    void Annuler();
    // The window is closing: Arret = 3, and the workers are joined.
    void Fermer();

    // Sends the problem report after an internal interruption (set by the
    // window; a failure to send is ignored there).
    std::function<void(const RapportBug&)> EnvoyerRapportBug;

    // For tests: asked by every worker after each unit of work (a directory
    // entry, a file paired, a key class compared, a pair verified, a file
    // listed, a refresh); true ends the worker's run at once, as a failure
    // would. Set before Demarrer.
    std::function<bool(Travailleur)> FinPrematuree;

  private:
    void Lancer(Travailleur travailleur);
    void Executer(Travailleur travailleur);
    [[nodiscard]] std::thread& Fil(Travailleur travailleur);
    void Rejoindre(Travailleur travailleur);
    [[nodiscard]] std::string InterruptionInterne(char numero);
    void Arreter(int32_t arret);

    EtatRecherche& m_etat;
    SuiviRecherche& m_suivi;
    DestinationLignes& m_lignes;
    TravailRecherche m_travail;
    int m_enCours = 0;
    std::thread m_recherche;
    std::thread m_analyse;
    std::thread m_majInterface;
};
