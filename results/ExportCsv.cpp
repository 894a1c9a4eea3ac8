/*
 * Writes the results list as comma-separated lines through a buffered FichierSortie: a title line
 * with the moment, a blank line, a column header, then for each group a blank line and one line
 * per row. In duplicates mode every row starts with an empty column and the group number, so the
 * header gets an extra leading column to match. Each row advances a progress phase sized to the
 * list's row count.
 */
#include "common/Messages.h"
#include "common/SurUneLigne.h"
#include "engine/EtatRecherche.h"
#include "results/EcrituresListe.h"
#include "results/FichierSortie.h"
#include "results/ListeResultats.h"
#include "results/ParcoursExport.h"

ResultatEcriture EcrireListeCsv(const ListeResultats& liste, const std::string& fichier,
                                const std::string& horodatage, SuiviProgression& suivi) {
    PhaseProgression progression(suivi, liste.NombreLignes());
    const bool doublons = liste.Etat().ModeDoublons;
    FichierSortie sortie(fichier);
    sortie.EcrireLigne("Pairfind - " + Message(doublons ? 313 : 319) + " - " + horodatage);
    sortie.EcrireLigne("");
    sortie.EcrireLigne(doublons ? "," + Message(318) + Message(311) : Message(311));

    // prefixe is rebuilt at each group start and copied into every row of that group; ligneCsv is
    // reused from row to row instead of built anew.
    std::string prefixe;
    std::string ligneCsv;
    ParcourirPourExport(liste, {[&](int32_t numero) {
                                    sortie.EcrireLigne("");
                                    prefixe.clear();
                                    if (doublons) {
                                        prefixe += ',';
                                        prefixe += std::to_string(numero);
                                    }
                                },
                                [&](IdLigne ligne, int32_t) {
                                    ligneCsv = prefixe;
                                    ligneCsv += ',';
                                    ligneCsv += SurUneLigne(liste.Nom(ligne));
                                    ligneCsv += ',';
                                    // The size is written as a plain integer, where the HTML form
                                    // uses TailleTexte.
                                    ligneCsv += std::to_string(liste.Taille(ligne));
                                    ligneCsv += ',';
                                    ligneCsv += liste.ModifieLe(ligne);
                                    ligneCsv += ',';
                                    ligneCsv += SurUneLigne(liste.Emplacement(ligne));
                                    sortie.EcrireLigne(ligneCsv);
                                    progression.Avancer();
                                }});
    return sortie.Fermer();
}
