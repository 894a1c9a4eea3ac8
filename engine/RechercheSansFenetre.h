#pragma once

#include "engine/CycleRecherche.h"
#include "engine/EtatRecherche.h"
#include "engine/InterfaceRecherche.h"

#include <condition_variable>
#include <deque>
#include <mutex>

// Runs a whole search without a window, for the tests, the benchmark and
// the unattended tools: the workers' calls are passed on to `sortie` (one at
// a time, in order), and the end handlers run on the caller's thread in the
// order the workers end. The criteria, filters and Racines of `etat` must be
// set; Executer sets Etape, Arret and NbErreurs like the set-up does.
class RechercheSansFenetre final : private InterfaceRecherche {
  public:
    RechercheSansFenetre(EtatRecherche& etat, InterfaceRecherche& sortie);

    // Hooks of the lifecycle (tests: FinPrematuree; EnvoyerRapportBug).
    [[nodiscard]] CycleRecherche& Cycle() { return m_cycle; }

    // Returns once the search is over and every worker has ended; gives what
    // the last FinRecherche decided.
    FinDeRecherche Executer();

  private:
    void AjouterAuRapport(const std::string& ligne) override;
    void ViderResultats() override;
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void ChangerEtape() override;
    void TrierParDefaut() override;
    void AfficherGroupes() override;
    void AfficherGroupeUniques(int32_t nombre) override;
    void ProgressionChangee() override;
    void RafraichirInterface() override;
    void FinTravail(Travailleur travailleur) override;

    EtatRecherche& m_etat;
    InterfaceRecherche& m_sortie;
    std::mutex m_sortieVerrou;
    std::mutex m_finsVerrou;
    std::condition_variable m_finsSignal;
    std::deque<Travailleur> m_fins;
    CycleRecherche m_cycle;
};
