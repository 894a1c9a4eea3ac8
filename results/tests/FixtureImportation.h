#pragma once

#include "results/ImportationSansFenetre.h"
#include "results/tests/FixtureListe.h"
#include "tests/support/Fichiers.h"

#include <string>
#include <vector>

// A temporary folder of real files, a result store and its list, and an
// import that fills them without a window.
class FixtureImportation : public FixtureListe {
  public:
    DossierTemporaire Dossier;
    const std::string D = Dossier.Chemin();
    ImportationSansFenetre Import{Etat, Liste};

    // A file under the temporary folder (folders made as needed); its path.
    std::string Creer(const std::string& nom, const std::string& contenu = "x") {
        return Dossier.Ecrire(nom, contenu);
    }

    // The list text (lines joined with CR LF) written to a file and imported.
    FinDImportation Importer(const std::vector<std::string>& lignes, FormatImport format) {
        std::string texte;
        for (const std::string& ligne : lignes)
            texte += ligne + "\r\n";
        return ImporterTexte(texte, format);
    }

    FinDImportation ImporterTexte(const std::string& texte, FormatImport format) {
        const std::string liste = D + "/.liste";
        EcrireFichier(liste, texte);
        return Import.Executer(liste, format);
    }

    // The paths of each group's rows, in the order they joined it, with the
    // temporary folder written "$".
    std::vector<std::vector<std::string>> Groupes() const {
        std::vector<std::vector<std::string>> groupes;
        for (size_t g = 0; g < Etat.Groupes.Taille(); ++g) {
            groupes.emplace_back();
            for (IdLigne ligne : Etat.Groupes[g].Lignes)
                groupes.back().push_back(Court(Liste.CheminComplet(ligne)));
        }
        return groupes;
    }

    // The rows of a uniques list in the order they were added.
    std::vector<std::string> Uniques() const {
        std::vector<std::string> chemins;
        for (IdLigne ligne = 0; ligne < Liste.NombreLignes(); ++ligne)
            chemins.push_back(Court(Liste.CheminComplet(ligne)));
        return chemins;
    }

    // The report without the time at the head of time-stamped lines.
    std::vector<std::string> Rapport() const {
        std::vector<std::string> lignes;
        for (const std::string& ligne : Import.Rapport()) {
            const bool horodatee = ligne.size() >= 8 && ligne[2] == ':' && ligne[5] == ':';
            lignes.push_back(Court(horodatee ? ligne.substr(8) : ligne));
        }
        return lignes;
    }

    std::string Court(std::string_view texte) const {
        std::string court;
        for (auto position = texte.find(D); position != std::string_view::npos;
             position = texte.find(D)) {
            court.append(texte.substr(0, position)).append("$");
            texte.remove_prefix(position + D.size());
        }
        return court.append(texte);
    }
};
