/*
 * Declares the CSV writer for the results list, with the same signature as the one in
 * EcrituresListe.h.
 */
#pragma once

#include "results/ResultatEcriture.h"
#include "results/SuiviProgression.h"

#include <string>

class ListeResultats;

[[nodiscard]] ResultatEcriture EcrireListeCsv(const ListeResultats& liste,
                                              const std::string& fichier,
                                              const std::string& horodatage,
                                              SuiviProgression& suivi);
