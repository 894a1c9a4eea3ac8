#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class ListeResultats;
class SortieImportation;
struct EtatRecherche;

// The open dialog's filter entry decides, not the extension: the first
// entry reads CSV, any other INI.
enum class FormatImport { Csv, Ini };

// The list the user chose and how to read it.
struct ListeAImporter {
    std::string Fichier;
    FormatImport Format = FormatImport::Csv;
};

// What the window does after FinImportation.
struct FinDImportation {
    // The program is closing (Arret 3): nothing more is done.
    bool Ignoree = false;
    // The list has rows: the button leads to the results ("Résultats");
    // otherwise "Aucun résultat" and "Nouvelle recherche".
    bool AvecResultats = false;
    // The status line: the number of groups, the uniques header's text, or
    // "Aucun résultat".
    std::string Label25;
    // Lines for the report log, in order: the internal interruption line if
    // any, then the closing lines.
    std::vector<std::string> LignesRapport;
};

// A saved list read back into the result store and the results list on its
// own worker (TImportation). The window calls Demarrer after its set-up in
// import mode, runs FinImportation on its own thread when the worker's last
// call SortieImportation::FinImportation arrives, and Annuler or Fermer on
// the user's command; every operation comes from that one thread. Whoever
// owns the object owns the worker: the destructor stops a running import
// (Arret 3) and joins it.
class Importation {
  public:
    Importation(EtatRecherche& etat, ListeResultats& liste, SortieImportation& sortie);
    ~Importation();
    Importation(const Importation&) = delete;
    Importation& operator=(const Importation&) = delete;

    // The set-up's last steps for an import: stop code, error count, stage,
    // counters and result store reset, the searched folders forgotten,
    // ModeDoublons = true, and the worker started on `fichier`.
    void Demarrer(const std::string& fichier, FormatImport format);

    // The end handler, once the worker's run is over: joins it, writes the
    // internal interruption when the worker did not finish reading, makes the
    // group headers (or the uniques header) when the list has rows, and
    // gives what the window shows.
    FinDImportation FinImportation();

    [[nodiscard]] bool EnCours() const { return m_fil.joinable(); }

    // The cancel button: Arret = 2; the worker stops before its next line
    // or section.
    void Annuler();
    // The window is closing: Arret = 3, and the worker is joined.
    void Fermer();

    // Sends the problem report "bugImportation" with the stage reached
    // (set by the window; a failure to send is ignored there).
    std::function<void(int32_t avancement)> EnvoyerRapportBug;

  private:
    void Executer(const std::string& fichier, FormatImport format);
    void Rejoindre();

    EtatRecherche& m_etat;
    ListeResultats& m_liste;
    SortieImportation& m_sortie;
    std::thread m_fil;
};
