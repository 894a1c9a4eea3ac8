#include "common/FormaterTaille.h"
#include "common/Messages.h"
#include "common/SurUneLigne.h"
#include "engine/EtatRecherche.h"
#include "results/ExportListe.h"
#include "results/FichierSortie.h"
#include "results/ListeResultats.h"
#include "results/ParcoursExport.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

std::string NomSectionUniques(const ListeResultats& liste) {
    return std::to_string(liste.NombreLignes()) + Message(324) +
           FormaterTaille(liste.Etat().TotalUniques);
}

} // namespace

// The file is deleted first, so the INI store would write each section and
// key at the end of a new file, in order: the text is written straight in
// that layout ("[section]", then "key=value" lines, CR LF), which the store
// reads back, without the store's per-section search that would make a
// list of a million groups take hours.
ResultatEcriture ExporterListeIni(const ListeResultats& liste, const std::string& fichier,
                                  SuiviProgression& suivi) {
    PhaseProgression progression(suivi, liste.NombreLignes());
    if (::unlink(fichier.c_str()) != 0 && errno != ENOENT)
        return ResultatEcriture::Echec(fichier, std::strerror(errno));

    FichierSortie sortie(fichier);
    std::string entree;
    ParcourirPourExport(liste, {[&](int32_t numero) {
                                    entree.assign(1, '[');
                                    entree += liste.Etat().ModeDoublons ? std::to_string(numero)
                                                                        : NomSectionUniques(liste);
                                    entree += ']';
                                    sortie.EcrireLigne(entree);
                                },
                                [&](IdLigne ligne, int32_t rang) {
                                    entree = std::to_string(rang);
                                    entree += '=';
                                    entree += SurUneLigne(liste.CheminComplet(ligne));
                                    sortie.EcrireLigne(entree);
                                    progression.Avancer();
                                }});
    return sortie.Fermer();
}
