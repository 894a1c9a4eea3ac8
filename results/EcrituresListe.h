/*
 * Declares the CSV and HTML writers that ExporterListe chooses between; each takes the moment
 * shown in its title and returns the outcome of the whole file.
 */
#pragma once

#include "results/ResultatEcriture.h"
#include "results/SuiviProgression.h"

#include <string>

class ListeResultats;

// The two text forms behind ExporterListe.
[[nodiscard]] ResultatEcriture EcrireListeCsv(const ListeResultats& liste,
                                              const std::string& fichier,
                                              const std::string& horodatage,
                                              SuiviProgression& suivi);
[[nodiscard]] ResultatEcriture EcrireListeHtml(const ListeResultats& liste,
                                               const std::string& fichier,
                                               const std::string& horodatage,
                                               SuiviProgression& suivi);
