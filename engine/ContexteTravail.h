#pragma once

#include "engine/DestinationLignes.h"
#include "engine/EtatRecherche.h"
#include "engine/IndexCles.h"
#include "engine/PlanVerification.h"
#include "engine/PremiersBlocs.h"
#include "engine/Reveil.h"
#include "engine/SuiviRecherche.h"

#include <chrono>
#include <functional>
#include <string>

// Thrown inside a worker's run to end it early, as a failure would; caught
// where the run ends.
struct FinPrematureeDemandee {};

// The working data of a search that outlives a worker's run, so that a
// relaunched worker carries on where the previous one ended.
struct TravailRecherche {
    IndexCles Cles;
    PremiersBlocs Premiers;
    PlanVerification Plan;
    Reveil Attente;

    void Vider() {
        Cles.Vider();
        Premiers.Vider();
        Plan.Vider();
    }
};

// What a worker's run works with.
struct ContexteTravail {
    EtatRecherche& Etat;
    SuiviRecherche& Suivi;
    DestinationLignes& Lignes;
    TravailRecherche& Travail;
    const std::function<bool(Travailleur)>& FinPrematuree;

    [[nodiscard]] bool Arrete() const { return Etat.Arret.load() != ARRET_AUCUN; }

    // After each unit of work: a test may end the run here.
    void UniteFaite(Travailleur travailleur) const {
        if (FinPrematuree && FinPrematuree(travailleur)) {
            throw FinPrematureeDemandee{};
        }
    }

    // The polling pause: `duree`, or less once `fini` holds or the search
    // stops.
    template <class Condition>
    void Patienter(Condition fini,
                   std::chrono::milliseconds duree = std::chrono::milliseconds(10)) const {
        Travail.Attente.Attendre(duree, [&] { return Arrete() || fini(); });
    }

    void ChangerEtape(int32_t etape) const {
        Etat.Etape.store(etape);
        Travail.Attente.Signaler();
    }

    // Time-stamped report line: the time followed directly by the text.
    void RapportHorodate(const std::string& texte) const;
    void Rapport(const std::string& ligne) const { Suivi.AjouterAuRapport(ligne); }
};
