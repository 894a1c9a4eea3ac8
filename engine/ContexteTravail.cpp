#include "engine/ContexteTravail.h"

#include "common/DateHeure.h"

void ContexteTravail::RapportHorodate(const std::string& texte) const {
    Interface.AjouterAuRapport(Horodatage() + texte);
}
