/*
 * Writes time-stamped report lines through the search's progress tracker.
 */
#include "engine/ContexteTravail.h"

#include "common/DateHeure.h"

void ContexteTravail::RapportHorodate(const std::string& texte) const {
    Suivi.AjouterAuRapport(Horodatage() + texte);
}
