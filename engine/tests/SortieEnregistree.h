#pragma once

#include "engine/CycleRecherche.h"
#include "engine/DestinationLignes.h"
#include "engine/EtatRecherche.h"
#include "engine/SuiviRecherche.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct LigneAjoutee {
    int32_t Fichier;
    int32_t Groupe;
    bool operator==(const LigneAjoutee&) const = default;
};

// Records what a search hands to the GUI thread, both sides in one order.
class SortieEnregistree : public SuiviRecherche, public DestinationLignes {
  public:
    void AjouterAuRapport(const std::string& ligne) override { Rapport.push_back(ligne); }
    void ViderResultats() override {
        Appels.emplace_back("ViderResultats");
        Lignes.clear();
    }
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override {
        Lignes.push_back({fichier, groupe});
        if (SurAjout) {
            SurAjout(static_cast<int32_t>(Lignes.size()));
        }
        return static_cast<IdLigne>(Lignes.size() - 1);
    }
    void ChangerEtape() override { Appels.emplace_back("ChangerEtape"); }
    void TrierParDefaut() override { Appels.emplace_back("TrierParDefaut"); }
    void AfficherGroupes() override { Appels.emplace_back("AfficherGroupes"); }
    void AfficherGroupeUniques(int32_t nombre) override {
        Appels.push_back("AfficherGroupeUniques " + std::to_string(nombre));
    }
    void ProgressionChangee() override {}
    void RafraichirInterface() override { ++Rafraichissements; }
    void FinTravail(Travailleur) override {}

    // The report lines with their time stamps taken off.
    [[nodiscard]] std::vector<std::string> RapportSansHeure() const;

    std::vector<std::string> Rapport;
    std::vector<LigneAjoutee> Lignes;
    std::vector<std::string> Appels;
    int Rafraichissements = 0;
    // Called after each row is added, with the number of rows.
    std::function<void(int32_t)> SurAjout;
};

// The criteria of a search on the given roots ("<folder>/*").
void PreparerContenu(EtatRecherche& etat, std::vector<std::string> racines);

// Runs a whole search with the headless driver.
FinDeRecherche Chercher(EtatRecherche& etat, SortieEnregistree& sortie,
                        std::function<bool(Travailleur)> finPrematuree = {});

// The paths of the rows in order.
[[nodiscard]] std::vector<std::string> CheminsDesLignes(const EtatRecherche& etat,
                                                        const SortieEnregistree& sortie);
