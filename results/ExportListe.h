#pragma once

#include "results/ResultatEcriture.h"
#include "results/SuiviProgression.h"

#include <optional>
#include <string>
#include <string_view>

class ListeResultats;

enum class FormatListe { Csv = 1, Html = 2, Ini = 3 };

// Writes the results list as CSV (format 1) or HTML (format 2), replacing
// any file of that name. `horodatage` is the moment written in the title
// (HorodatageExport() in the program). Every row is written, checked or
// not; nothing in the list or the result store changes.
[[nodiscard]] ResultatEcriture ExporterListe(const ListeResultats& liste, int format,
                                             const std::string& fichier,
                                             const std::string& horodatage,
                                             SuiviProgression& suivi);

// Writes the list in the INI form that the import reads back; an existing
// file of that name is deleted first, so it holds only this export.
[[nodiscard]] ResultatEcriture
ExporterListeIni(const ListeResultats& liste, const std::string& fichier, SuiviProgression& suivi);

// The list in `format`: ExporterListe, or ExporterListeIni for Ini.
[[nodiscard]] ResultatEcriture ExporterDansLeFormat(const ListeResultats& liste, FormatListe format,
                                                    const std::string& fichier,
                                                    SuiviProgression& suivi);

// The format an automatic run writes: from the extension of the result
// file's name (".csv", ".html", ".ini", ASCII letters in any case), or none.
[[nodiscard]] std::optional<FormatListe> FormatSelonExtension(std::string_view fichier);

// The current local date and time as the exports write it: short date, one
// space, long time (at exactly midnight only the date).
[[nodiscard]] std::string HorodatageExport();
