#pragma once

#include "common/ParametresRegionaux.h"
#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"
#include "tests/support/DossierTemporaire.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// A DOS date-time as the file records keep it.
inline int32_t DateDos(int annee, int mois, int jour, int heure = 0, int minute = 0,
                       int seconde = 0) {
    const auto date = static_cast<uint32_t>(((annee - 1980) << 9) | (mois << 5) | jour);
    const auto temps = static_cast<uint32_t>((heure << 11) | (minute << 5) | (seconde / 2));
    return static_cast<int32_t>((date << 16) | temps);
}

struct FichierTest {
    std::string Chemin;
    uint64_t Taille = 0;
    int32_t Date = DateDos(2020, 1, 1);
};

// A result store and its list, filled the way a search or an import fills
// them: file records, groups, and rows added through AjouterLigne.
class FixtureListe {
  public:
    // French short date, long time and decimal separator, whatever the
    // machine's locale.
    FixtureListe() { ParametresRegionaux::Definir(ParametresRegionaux{}); }

    EtatRecherche Etat;
    ListeResultats Liste{Etat};

    int32_t Fichier(const FichierTest& fichier) {
        Etat.AjouterFichier(fichier.Chemin, fichier.Taille, fichier.Date);
        return static_cast<int32_t>(Etat.Fichiers.Taille()) - 1;
    }

    int32_t NouveauGroupe() {
        Etat.Groupes.Ajouter(uint64_t{0});
        return Etat.NombreGroupes() - 1;
    }

    IdLigne Membre(int32_t groupe, int32_t fichier) {
        const IdLigne ligne = Liste.AjouterLigne(fichier, groupe);
        CGroupe& g = Etat.Groupes[static_cast<size_t>(groupe)];
        g.Lignes.push_back(ligne);
        g.Taille += Etat.Fichiers[static_cast<size_t>(fichier)].Taille;
        return ligne;
    }

    // A duplicates group holding these files, in this order of joining.
    std::vector<IdLigne> Groupe(std::initializer_list<FichierTest> fichiers) {
        const int32_t groupe = NouveauGroupe();
        std::vector<IdLigne> lignes;
        for (const FichierTest& fichier : fichiers)
            lignes.push_back(Membre(groupe, Fichier(fichier)));
        return lignes;
    }

    // A uniques list of these files.
    std::vector<IdLigne> Uniques(std::initializer_list<FichierTest> fichiers) {
        Etat.ModeDoublons = false;
        std::vector<IdLigne> lignes;
        for (const FichierTest& fichier : fichiers) {
            Etat.TotalUniques += fichier.Taille;
            lignes.push_back(Liste.AjouterLigne(Fichier(fichier), 0));
        }
        Liste.AfficherGroupeUniques(static_cast<int32_t>(lignes.size()));
        return lignes;
    }

    std::vector<std::string> NomsDuGroupe(int32_t groupe) const {
        std::vector<std::string> noms;
        for (IdLigne ligne : Liste.LignesDuGroupe(groupe))
            noms.emplace_back(Liste.Nom(ligne));
        return noms;
    }
};
