#include "common/FichierIni.h"
#include "common/FormaterTaille.h"
#include "common/Messages.h"
#include "engine/EtatRecherche.h"
#include "results/ExportListe.h"
#include "results/ListeResultats.h"
#include "results/ParcoursExport.h"
#include "results/TexteListe.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

std::string NomSectionUniques(const ListeResultats& liste) {
    return std::to_string(liste.NombreLignes()) + Message(324) +
           FormaterTaille(liste.Etat().TotalUniques);
}

} // namespace

ResultatEcriture ExporterListeIni(const ListeResultats& liste, const std::string& fichier,
                                  SuiviProgression& suivi) {
    PhaseProgression progression(suivi, liste.NombreLignes());
    if (::unlink(fichier.c_str()) != 0 && errno != ENOENT)
        return ResultatEcriture::Echec(fichier, std::strerror(errno));

    std::vector<SectionIni> sections;
    ParcourirPourExport(
        liste, {[&](int32_t numero) {
                    sections.push_back({liste.Etat().ModeDoublons ? std::to_string(numero)
                                                                  : NomSectionUniques(liste),
                                        {}});
                },
                [&](IdLigne ligne, int32_t rang) {
                    sections.back().entrees.push_back(
                        {std::to_string(rang), SurUneLigne(liste.CheminComplet(ligne))});
                    progression.Avancer();
                }});
    errno = 0;
    if (FichierIni(fichier).Ecrire(sections))
        return ResultatEcriture::Echec(fichier, std::strerror(errno != 0 ? errno : EIO));
    return ResultatEcriture::Succes();
}
