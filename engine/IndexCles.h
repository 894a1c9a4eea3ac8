#pragma once

#include "engine/EtatRecherche.h"

#include <cstdint>
#include <string>
#include <vector>

// The files of a search grouped by their pairing key (size, date, name,
// extension: the parts whose criterion is on), so that pairing a file looks
// only at the files that share its key instead of at every earlier file.
// Members of a key class are chained in increasing index order.
class IndexCles {
  public:
    void Vider();

    // Adds the files up to and including `fichier`, in index order; a file
    // already added is not added again.
    void AjouterJusqua(const EtatRecherche& etat, int32_t fichier);

    // The candidate of the pairing: the lowest j with debut <= j < fichier
    // whose key equals that of `fichier` and whose Groupe is not HORS_JEU
    // at this moment; -1 when there is none. `fichier` must be added.
    [[nodiscard]] int32_t Candidat(const EtatRecherche& etat, int32_t fichier, int32_t debut) const;

    [[nodiscard]] int32_t NombreClasses() const { return static_cast<int32_t>(m_classes.size()); }
    [[nodiscard]] int32_t Premier(int32_t classe) const { return m_classes[classe].Premier; }
    [[nodiscard]] int32_t Effectif(int32_t classe) const { return m_classes[classe].Nombre; }
    [[nodiscard]] int32_t ClasseDe(int32_t fichier) const { return m_classeDe[fichier]; }
    // The next member of the file's class, -1 after the last.
    [[nodiscard]] int32_t Suivant(int32_t fichier) const { return m_suivant[fichier]; }

  private:
    struct Classe {
        uint64_t Empreinte;
        int32_t Premier;
        int32_t Dernier;
        int32_t Nombre;
    };

    struct Cle {
        uint64_t Empreinte = 0;
        std::string Nom;
        std::string Extension;
    };

    [[nodiscard]] Cle CleDe(const EtatRecherche& etat, int32_t fichier) const;
    [[nodiscard]] bool MemeCle(const EtatRecherche& etat, const Cle& cle, int32_t fichier,
                               int32_t autre) const;
    void Ajouter(const EtatRecherche& etat, int32_t fichier);
    void Agrandir();

    std::vector<Classe> m_classes;
    std::vector<int32_t> m_classeDe;
    std::vector<int32_t> m_suivant;
    // Open addressing on the key's fingerprint: class index or -1.
    std::vector<int32_t> m_cases;
};
