/*
 * Chooses the writer for a list export. ExporterListe sends format 2 to the HTML writer and any
 * other value to the CSV writer. ExporterDansLeFormat sends Ini to the INI export and stamps the
 * other formats with the current local time. FormatSelonExtension maps a file name's extension to
 * a format.
 */
#include "results/ExportListe.h"

#include "common/DateHeure.h"
#include "results/EcrituresListe.h"

#include <ctime>

ResultatEcriture ExporterListe(const ListeResultats& liste, int format, const std::string& fichier,
                               const std::string& horodatage, SuiviProgression& suivi) {
    if (format == static_cast<int>(FormatListe::Html))
        return EcrireListeHtml(liste, fichier, horodatage, suivi);
    return EcrireListeCsv(liste, fichier, horodatage, suivi);
}

ResultatEcriture ExporterDansLeFormat(const ListeResultats& liste, FormatListe format,
                                      const std::string& fichier, SuiviProgression& suivi) {
    return format == FormatListe::Ini
               ? ExporterListeIni(liste, fichier, suivi)
               : ExporterListe(liste, static_cast<int>(format), fichier, HorodatageExport(), suivi);
}

std::optional<FormatListe> FormatSelonExtension(std::string_view fichier) {
    // A dot before the last slash belongs to a folder, so "dir.csv/list" has no extension, while
    // "list.CSV" lowers to ".csv"; a name ending in "." gives "." and no format.
    const size_t point = fichier.rfind('.');
    const size_t separateur = fichier.rfind('/');
    if (point == std::string_view::npos ||
        (separateur != std::string_view::npos && point < separateur))
        return std::nullopt;
    std::string extension(fichier.substr(point));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (extension == ".csv")
        return FormatListe::Csv;
    if (extension == ".html")
        return FormatListe::Html;
    if (extension == ".ini")
        return FormatListe::Ini;
    return std::nullopt;
}

std::string HorodatageExport() {
    return TexteDateHeure(HeureLocale(std::time(nullptr)));
}
