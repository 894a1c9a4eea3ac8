#pragma once

#include "results/DestinationListe.h"
#include "results/LigneResultat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

class SortieImportation;
struct EtatRecherche;

// The import's side of the list readers: each file named by the list that
// is still a regular file on disk becomes a record of the result store, with
// the size and date read from disk, and a row of the results list in the
// current group; any other gets the report line "Impossible de trouver le
// fichier " and the path.
//
// As in a search, only regular files become rows: a folder, a symbolic link
// (which holds no data of its own, and beside its target would invite
// deleting the only copy), a device or a FIFO is not taken; nor is a path
// that is not absolute (it would name whatever the current folder holds) or
// that holds a NUL byte (the system would read a shorter path, another
// file). A directory entry named twice in one group, however spelt, is
// taken once: two rows of one file invite deleting it as its own copy.
class RemplissageImport final : public DestinationListe {
  public:
    RemplissageImport(EtatRecherche& etat, SortieImportation& sortie);

    void Commencer(int32_t nombre) override;
    void Avancer() override;
    void NouveauGroupe() override;
    void FichierDuGroupe(const std::string& chemin) override;
    void FichierUnique(const std::string& chemin) override;

  private:
    struct Identite {
        dev_t Peripherique;
        ino_t Inode;
        bool operator==(const Identite&) const = default;
    };
    struct HachageIdentite {
        size_t operator()(const Identite& identite) const;
    };
    struct Attributs {
        Identite Id;
        uint64_t Taille;
        int32_t Date;
    };

    [[nodiscard]] static std::optional<Attributs> LireAttributs(const std::string& chemin);
    // A record and a row in `groupe`, or nothing when the file is not taken.
    [[nodiscard]] std::optional<IdLigne> Ajouter(const std::string& chemin, int32_t groupe);
    [[nodiscard]] bool DejaDansLeGroupe(const std::string& chemin, const Identite& id) const;
    [[nodiscard]] uint32_t DossierDe(std::string_view dossier);

    EtatRecherche& m_etat;
    SortieImportation& m_sortie;
    int32_t m_groupe = -1;
    // The files of the current group (or of the uniques list) by identity.
    std::unordered_map<Identite, std::vector<int32_t>, HachageIdentite> m_membres;
    // The store's record of each folder met (keys are the store's copies): a
    // list names the files of one folder in many groups.
    std::unordered_map<std::string_view, uint32_t> m_dossiers;
};
