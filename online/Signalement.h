#pragma once

#include "online/ReglagesEnLigne.h"

#include <optional>
#include <string>

struct EtatRecherche;

// Problem reports: when a search or an import stops on an internal error,
// the counters of the search state, as they stand at that moment, are sent
// once to the web server. Nothing is kept for later.

// The report due at the end of a search: only one that stopped on an
// internal error has one.
[[nodiscard]] std::optional<std::string>
SignalementRecherche(const ReglagesEnLigne& reglages, int versionNumero, const EtatRecherche& etat);
// The report due at the end of an import: only one that stopped on an
// internal error before all its data was read has one.
[[nodiscard]] std::optional<std::string> SignalementImportation(const ReglagesEnLigne& reglages,
                                                                int versionNumero,
                                                                const EtatRecherche& etat);

// Sends a report; the answer and any failure are ignored.
void EnvoyerSignalement(const ReglagesEnLigne& reglages, const std::string& url);
