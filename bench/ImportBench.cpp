// pairfind-import-bench: times a list import without a window, or the search
// and export that write such a list, each in its own run so that the peak
// memory of one is not the other's.
//
//   pairfind-import-bench --write DIR LIST   search DIR (duplicates, same
//                                            content) and export the list to
//                                            LIST (.ini: INI, else CSV)
//   pairfind-import-bench LIST               import LIST (.ini: INI, else CSV)

#include "common/ParametresRegionaux.h"
#include "engine/EtatRecherche.h"
#include "engine/RechercheSansFenetre.h"
#include "results/ExportListe.h"
#include "results/ImportationSansFenetre.h"
#include "results/ListeResultats.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut) {
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

long PicMemoireKio() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool Ini(const std::string& liste) {
    return liste.ends_with(".ini");
}

int Ecrire(const std::string& dossier, const std::string& liste) {
    EtatRecherche etat;
    etat.MemeTaille = etat.MemeContenu = true;
    etat.InclureCaches = true;
    etat.Racines = {std::filesystem::absolute(dossier).lexically_normal().string() + "/*"};
    ListeResultats resultats(etat);
    const auto debut = Horloge::now();
    RechercheSansFenetre(etat, resultats).Executer();
    const double recherche = Secondes(debut);
    const auto debutExport = Horloge::now();
    SuiviProgression suivi;
    const ResultatEcriture ecrit =
        Ini(liste) ? ExporterListeIni(resultats, liste, suivi)
                   : ExporterListe(resultats, 1, liste, HorodatageExport(), suivi);
    if (!ecrit) {
        std::fprintf(stderr, "%s: %s\n", ecrit.Fichier.c_str(), ecrit.Erreur.c_str());
        return 1;
    }
    std::printf("search: %d files, %d rows, %d groups, %.3f s; export %.3f s; peak %ld KiB\n",
                etat.NbFichiers.load(), resultats.NombreLignes(), etat.NombreGroupes(), recherche,
                Secondes(debutExport), PicMemoireKio());
    return 0;
}

int Importer(const std::string& liste) {
    EtatRecherche etat;
    ListeResultats resultats(etat);
    ImportationSansFenetre import(etat, resultats);
    const auto debut = Horloge::now();
    const FinDImportation fin =
        import.Executer(liste, Ini(liste) ? FormatImport::Ini : FormatImport::Csv);
    std::printf("import: %d rows, %d groups, %zu report lines, %s, %.3f s; peak %ld KiB\n",
                resultats.NombreLignes(), etat.NombreGroupes(), import.Rapport().size(),
                fin.Label25.c_str(), Secondes(debut), PicMemoireKio());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    ParametresRegionaux::Definir(ParametresRegionaux{});
    const std::string premier = argc > 1 ? argv[1] : "";
    if (argc == 4 && premier == "--write")
        return Ecrire(argv[2], argv[3]);
    if (argc == 2 && !premier.starts_with("--"))
        return Importer(premier);
    std::fprintf(stderr, "usage: pairfind-import-bench [--write DIR] LIST\n");
    return 2;
}
