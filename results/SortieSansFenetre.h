#pragma once

#include "engine/InterfaceRecherche.h"

#include <string>
#include <vector>

class ListeResultats;

// What a search hands to the GUI thread, received without a window: the
// report lines are kept in order and the list operations go straight to the
// results list. For the tests, the benchmark and the unattended tools, with
// RechercheSansFenetre, which passes the calls on one at a time.
class SortieSansFenetre final : public InterfaceRecherche {
  public:
    explicit SortieSansFenetre(ListeResultats& liste) : m_liste(liste) {}

    [[nodiscard]] const std::vector<std::string>& Rapport() const { return m_rapport; }

    void AjouterAuRapport(const std::string& ligne) override;
    void ViderResultats() override;
    [[nodiscard]] IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void ChangerEtape() override {}
    void TrierParDefaut() override;
    void AfficherGroupes() override;
    void AfficherGroupeUniques(int32_t nombre) override;
    void ProgressionChangee() override {}
    void RafraichirInterface() override {}
    void FinTravail(Travailleur) override {}

  private:
    ListeResultats& m_liste;
    std::vector<std::string> m_rapport;
};
