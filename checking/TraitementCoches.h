#pragma once

#include "results/LigneResultat.h"

#include <string>
#include <vector>

class ListeResultats;
class SuiviProgression;

enum class IssueTraitement {
    // No file to process: nothing was done.
    RienAFaire,
    // Every file was handled: none is left to process.
    Effectue,
    // Some files could not be handled; they are the ones left.
    Partiel,
    // The destination of a move is not an existing folder: nothing moved.
    DossierInvalide,
};

// The processing of the checked files of the results list: sending them to
// the trash, deleting them for good, or moving them into a folder, with the
// list brought up to date after each action. The files still to process
// (the rows checked when Collecter ran, less those handled since) are
// listed in the order of the list; each keeps naming its row whatever other
// rows leave the list.
//
// A file whose size or modification time differs from its record changed
// since the search: it is never touched and stays to process.
class TraitementCoches {
  public:
    TraitementCoches(ListeResultats& liste, SuiviProgression& suivi);

    void Collecter();

    // The full path of each file still to process, and its row.
    [[nodiscard]] const std::vector<std::string>& Chemins() const { return m_chemins; }
    [[nodiscard]] const std::vector<IdLigne>& LignesATraiter() const { return m_lignes; }
    [[nodiscard]] bool EstVide() const { return m_lignes.empty(); }

    IssueTraitement EnvoyerALaCorbeille();
    IssueTraitement SupprimerDefinitivement();
    // The chosen folder becomes the destination (without a trailing '/'),
    // kept in dossierDestination for the next move.
    IssueTraitement Deplacer(const std::string& dossierChoisi, std::string& dossierDestination);

  private:
    template <typename Action> IssueTraitement Supprimer(Action action);
    IssueTraitement BilanSuppression();
    // Moves one file; its new full path, or "" when it stays.
    [[nodiscard]] std::string DeplacerUn(IdLigne ligne, const std::string& chemin,
                                         const std::string& dossier);
    void RetirerDesDuosDefaits(const std::vector<IdLigne>& retirees);

    ListeResultats& m_liste;
    SuiviProgression& m_suivi;
    std::vector<std::string> m_chemins;
    std::vector<IdLigne> m_lignes;
};

// The names a moved file may take in its destination, tried in turn: its
// own (n = 0), then the name followed by n and the name's extension
// ('photo.jpg' gives 'photo.jpg1.jpg'; 'LISEZMOI' gives 'LISEZMOI1').
[[nodiscard]] std::string NomCandidat(const std::string& nom, int n);
