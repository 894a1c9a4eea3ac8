#pragma once

#include "engine/DestinationLignes.h"
#include "results/FournisseurIcones.h"
#include "results/LigneResultat.h"
#include "results/ObservateurListe.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CFichier;
struct CheminFichier;
struct EtatRecherche;

// The results list: one row per file of a result, kept in groups (one per
// group of identical files, or the single group 0 of a uniques list), each
// group with its header once the headers are made. Rows are stored once,
// by IdLigne; the list order is held apart from them, group by group, so
// that sorting and removing never move a row and never touch more than one
// group. Used from one thread at a time (the GUI thread in the window):
// the rows of a search reach it through a driver that passes the workers'
// calls on.
//
// List order: the groups by increasing id, inside a group the sort order
// (before the first sort, the order of addition). Display order: the groups
// with a header by header position, each with its rows in list order.
class ListeResultats final : public DestinationLignes {
  public:
    explicit ListeResultats(EtatRecherche& etat);

    void DefinirFournisseurIcones(FournisseurIcones* fournisseur) { m_icones = fournisseur; }
    void DefinirObservateur(ObservateurListe* observateur);

    [[nodiscard]] EtatRecherche& Etat() const { return m_etat; }

    // --- operations used by the search, the import and the list actions ---

    // Removes every row and header and switches grouped display on. The
    // result store is emptied by its owner (the search's start, the
    // import), after this: rows must never outlive the records they show.
    void ViderResultats() override;
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void AfficherGroupes() override;
    void AfficherGroupeUniques(int32_t nombre) override;
    void RetirerLigne(IdLigne ligne);
    // Same outcome as RetirerLigne on each row in turn, in one pass per group.
    void RetirerLignes(const std::vector<IdLigne>& lignes);
    // Every row of the group leaves the list and its Lignes is emptied; its
    // total and header stay as they are (an empty group shows nothing).
    void RetirerGroupe(int32_t groupe);
    void MettreAJourGroupeUniques();

    // --- sorting ---
    void ListView1ColumnClick(int colonne);
    // Sorts with ColonneTri = -1: inside each group, the oldest file first.
    void TrierParDefaut() override;
    void Trier();
    [[nodiscard]] int ListView1Compare(IdLigne ligne1, IdLigne ligne2) const;
    [[nodiscard]] int ColonneTri() const { return m_colonneTri; }
    [[nodiscard]] int SensTri() const { return m_sensTri; }

    // --- rows ---
    [[nodiscard]] int32_t NombreLignes() const { return m_nombreListees; }
    [[nodiscard]] bool EstListee(IdLigne ligne) const;
    [[nodiscard]] const LigneResultat& Ligne(IdLigne ligne) const { return m_lignes[ligne]; }
    void DefinirCoche(IdLigne ligne, bool coche);
    // For many rows at once (mass checking): no notification per row, one
    // SignalerCochesModifiees at the end.
    void DefinirCocheEnSilence(IdLigne ligne, bool coche);
    void SignalerCochesModifiees();
    // The action must not change the list.
    void PourChaqueLigne(const std::function<void(IdLigne)>& action) const;
    [[nodiscard]] std::vector<IdLigne> LignesDansLOrdre() const;

    [[nodiscard]] std::string_view Nom(IdLigne ligne) const;
    [[nodiscard]] std::string_view Emplacement(IdLigne ligne) const;
    [[nodiscard]] std::string CheminComplet(IdLigne ligne) const;
    [[nodiscard]] std::string ModifieLe(IdLigne ligne) const;
    [[nodiscard]] std::string TailleTexte(IdLigne ligne) const;
    [[nodiscard]] uint64_t Taille(IdLigne ligne) const;
    [[nodiscard]] int32_t DateDos(IdLigne ligne) const;
    [[nodiscard]] uint32_t DateChronologique(IdLigne ligne) const;

    // A moved file: its record takes the new path, and the row the new name
    // and folder; check state and place in the list stay.
    void FichierDeplace(IdLigne ligne, std::string_view nouveauChemin);

    // --- groups ---
    // Group ids in use run from 0 to NombreGroupes() - 1.
    [[nodiscard]] int32_t NombreGroupes() const { return static_cast<int32_t>(m_groupes.size()); }
    [[nodiscard]] std::span<const IdLigne> LignesDuGroupe(int32_t groupe) const;
    [[nodiscard]] int32_t PositionDansGroupe(IdLigne ligne) const;
    [[nodiscard]] bool AEntete(int32_t groupe) const;
    [[nodiscard]] std::string TexteEntete(int32_t groupe) const;
    // Groups with a header, in display order (also those left without rows).
    [[nodiscard]] const std::vector<int32_t>& GroupesAffiches() const { return m_entetes; }

  private:
    struct PlaceGroupe {
        int32_t Debut = 0;
        int32_t Nombre = 0;
        int32_t NombreEntete = -1; // row count written in the header; -1: no header
    };

    [[nodiscard]] const CFichier* FichierDe(int32_t fichier) const;
    [[nodiscard]] CheminFichier CheminDe(int32_t fichier) const;
    [[nodiscard]] int IconeDe(std::string_view nom) const;
    void RangerSiBesoin() const;
    void Ranger() const;
    void AjouterAuRangement(IdLigne ligne) const;
    void IndexerPositions() const;
    void Comptabiliser(IdLigne ligne);
    void OterDuRangement(IdLigne ligne);
    void TasserGroupe(int32_t groupe);
    void ReecrireEntete(int32_t groupe, int32_t nombre);
    void ReecrireEnteteUniques(int32_t nombre);
    void TrierGroupe(int32_t groupe);
    [[nodiscard]] bool GroupeDoublonsValide(int32_t groupe) const;

    EtatRecherche& m_etat;
    FournisseurIcones* m_icones = nullptr;
    ObservateurListe m_observateurNeutre;
    ObservateurListe* m_observateur = &m_observateurNeutre;

    std::vector<LigneResultat> m_lignes;
    int32_t m_nombreListees = 0;

    // Each group's rows, in list order, are m_ordre[Debut, Debut + Nombre);
    // slots between ranges are left over from removals. Rows added to a
    // group whose range cannot grow wait in m_enAttente until the next read
    // rebuilds the ranges.
    mutable std::vector<IdLigne> m_ordre;
    mutable std::vector<PlaceGroupe> m_groupes;
    mutable std::vector<IdLigne> m_enAttente;
    // Each listed row's place in its group's range, while m_positionsValides.
    mutable std::vector<int32_t> m_positions;
    mutable bool m_positionsValides = false;

    std::vector<int32_t> m_entetes;
    bool m_entetesUniques = false;
    uint64_t m_totalEnteteUniques = 0;

    int m_colonneTri = -1;
    int m_sensTri = -1;
};
