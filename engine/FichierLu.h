#pragma once

#include "engine/CheminFichier.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A file opened for reading its raw bytes; closed when the object goes.
class FichierLu {
  public:
    explicit FichierLu(std::string_view chemin);
    // `nom` inside the folder open as `dossier`.
    FichierLu(int dossier, const std::string& nom);
    ~FichierLu();
    FichierLu(const FichierLu&) = delete;
    FichierLu& operator=(const FichierLu&) = delete;
    FichierLu(FichierLu&& autre) noexcept : m_descripteur(std::exchange(autre.m_descripteur, -1)) {}
    FichierLu& operator=(FichierLu&&) = delete;

    [[nodiscard]] bool Ouvert() const { return m_descripteur >= 0; }

    // Asks the system to start reading `taille` bytes from `position` now, so
    // that the reads of several files wait for the disk together.
    void Annoncer(uint64_t position, uint64_t taille) const;

    // Up to `taille` bytes from `position`; fewer at the end of the file. A
    // read error ends the data like the end of the file does.
    [[nodiscard]] std::size_t Lire(uint64_t position, unsigned char* tampon, std::size_t taille);

  private:
    int m_descripteur = -1;
};

// Opens files through their folders, keeping the most recent folders open:
// opening a name inside an open folder spares the system the walk of the
// whole path, which costs more than the read of a small file. Worth it for
// files taken in scan order; files taken in any order are opened by their
// path (no folder kept). One thread.
class OuvreurFichiers {
  public:
    explicit OuvreurFichiers(std::size_t dossiersGardes = 128) : m_dossiersGardes(dossiersGardes) {}
    ~OuvreurFichiers();
    OuvreurFichiers(const OuvreurFichiers&) = delete;
    OuvreurFichiers& operator=(const OuvreurFichiers&) = delete;

    // The folder of `chemin` must stay valid as long as this object (a
    // folder of the store).
    [[nodiscard]] FichierLu Ouvrir(const CheminFichier& chemin);

  private:
    int DossierOuvert(std::string_view dossier);

    std::size_t m_dossiersGardes;
    std::unordered_map<std::string_view, int> m_dossiers;
    std::vector<std::string_view> m_ordre;
    std::size_t m_prochain = 0;
    std::string m_tampon;
};
