/*
 * Writes the results list as one HTML table through a buffered FichierSortie: a title row with the
 * moment, then for each group a separator row and a bold column-header row, then one row per
 * result, and finally the closing tags. Names and locations pass through EchapperHtml; every
 * result row advances the progress phase sized to the list's row count.
 */
#include "common/Messages.h"
#include "engine/EtatRecherche.h"
#include "results/EcrituresListe.h"
#include "results/FichierSortie.h"
#include "results/ListeResultats.h"
#include "results/ParcoursExport.h"
#include "results/TexteListe.h"

namespace {

// The four column titles as one table row; it is built once per export and written again at the
// top of every group.
std::string LigneEnTetesColonnes() {
    const std::string entre = "</td><td style=\"text-align: center; font-weight: bold;\">";
    return "<tr><td style=\"text-align: center; font-weight: bold;\">" + Message(314) + entre +
           Message(316) + entre + Message(315) + entre + Message(317) + "</td></tr>";
}

} // namespace

ResultatEcriture EcrireListeHtml(const ListeResultats& liste, const std::string& fichier,
                                 const std::string& horodatage, SuiviProgression& suivi) {
    PhaseProgression progression(suivi, liste.NombreLignes());
    const bool doublons = liste.Etat().ModeDoublons;
    const std::string& titre = Message(doublons ? 313 : 319);
    const std::string enTetes = LigneEnTetesColonnes();
    FichierSortie sortie(fichier);
    sortie.EcrireLigne("<html><head><title>Pairfind - " + titre + " - " + horodatage +
                       "</title></head><body><table style=\"text-align: left; width: 100%;\" "
                       "border=\"1\" cellpadding=\"2\" cellspacing=\"2\"><tbody>");
    sortie.EcrireLigne("<tr><td style=\"border:0px; font-weight: bold;\"><big>Pairfind<br>" +
                       titre + "<br>" + horodatage + "</big><br></td></tr>");

    std::string ligneHtml;
    ParcourirPourExport(
        liste, {[&](int32_t numero) {
                    // In duplicates mode the separator row names the group number; otherwise it is
                    // an empty spacer row written with Ecrire, without CR LF, so the header row
                    // that follows goes on the same line.
                    if (doublons)
                        sortie.EcrireLigne("<tr><td style=\"border:0px; font-weight: bold;\"><br>" +
                                           Message(318) + " " + std::to_string(numero) +
                                           " :</td></tr>");
                    else
                        sortie.Ecrire("<tr><td style=\"border:0px;\"><br></td></tr>");
                    sortie.EcrireLigne(enTetes);
                },
                [&](IdLigne ligne, int32_t) {
                    ligneHtml = "<tr><td>";
                    ligneHtml += EchapperHtml(liste.Nom(ligne));
                    ligneHtml += "</td><td>";
                    // The size goes in as TailleTexte, its text form, while the CSV writes the raw
                    // number.
                    ligneHtml += liste.TailleTexte(ligne);
                    ligneHtml += "</td><td>";
                    ligneHtml += liste.ModifieLe(ligne);
                    ligneHtml += "</td><td>";
                    ligneHtml += EchapperHtml(liste.Emplacement(ligne));
                    ligneHtml += "</td></tr>";
                    sortie.EcrireLigne(ligneHtml);
                    progression.Avancer();
                }});
    sortie.EcrireLigne("</tbody></table><br><br></body></html>");
    return sortie.Fermer();
}
