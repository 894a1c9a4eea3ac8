#pragma once

#include "engine/CycleRecherche.h"
#include "engine/DestinationLignes.h"
#include "engine/EtatRecherche.h"
#include "engine/SuiviRecherche.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

// Runs a whole search without a window, for the tests, the benchmark and
// the unattended tools: the workers' rows are passed on to `lignes` and,
// when given, their report and progress to `suivi`, one call at a time, in
// order; the report lines are kept. The end handlers run on the caller's
// thread in the order the workers end. The criteria, filters and Racines of
// `etat` must be set; Executer sets Etape, Arret and NbErreurs like the
// set-up does.
class RechercheSansFenetre final : private SuiviRecherche, private DestinationLignes {
  public:
    RechercheSansFenetre(EtatRecherche& etat, DestinationLignes& lignes,
                         SuiviRecherche* suivi = nullptr);

    // Hooks of the lifecycle (tests: FinPrematuree; EnvoyerRapportBug).
    [[nodiscard]] CycleRecherche& Cycle() { return m_cycle; }

    // Returns once the search is over and every worker has ended; gives what
    // the last FinRecherche decided.
    FinDeRecherche Executer();

    // The report of the last Executer, closing lines included.
    [[nodiscard]] const std::vector<std::string>& Rapport() const { return m_rapport; }

  private:
    void AjouterAuRapport(const std::string& ligne) override;
    void ChangerEtape() override;
    void ProgressionChangee() override;
    void RafraichirInterface() override;
    void FinTravail(Travailleur travailleur) override;
    void ViderResultats() override;
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void TrierParDefaut() override;
    void AfficherGroupes() override;
    void AfficherGroupeUniques(int32_t nombre) override;

    EtatRecherche& m_etat;
    DestinationLignes& m_lignes;
    SuiviRecherche* m_suivi;
    // One call at a time reaches `lignes`, `suivi` and the report.
    std::mutex m_verrou;
    std::vector<std::string> m_rapport;
    std::mutex m_finsVerrou;
    std::condition_variable m_finsSignal;
    std::deque<Travailleur> m_fins;
    CycleRecherche m_cycle;
};
