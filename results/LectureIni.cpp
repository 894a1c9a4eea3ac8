#include "common/LigneIni.h"
#include "results/LecteurLignes.h"
#include "results/LectureListe.h"

#include <cstdint>
#include <string>

// Each section is read where it stands, with its own entries: a section
// name given twice makes two groups, each of its own files (reading by name
// would give the first section's files twice, one file in two groups).
// Values are read whole: a path cut at a length limit could name another
// file.
IssueLecture LireListeIni(const std::string& fichier, DestinationListe& destination,
                          const std::atomic<int32_t>& arret) {
    using Genre = LigneIni::Genre;
    const std::optional<int32_t> sections =
        LecteurLignes::Compter(fichier, [](std::string_view ligne) {
            return AnalyserLigneIni(ligne).genre == Genre::Section;
        });
    LecteurLignes lecteur(fichier);
    if (!sections || !lecteur.Ouvert())
        return IssueLecture::Illisible;
    destination.Commencer(*sections);
    std::string ligne;
    bool dansSection = false;
    for (;;) {
        const LecteurLignes::Lecture lue = lecteur.Suivante(ligne);
        if (lue == LecteurLignes::Lecture::Fin)
            break;
        const LigneIni analyse = AnalyserLigneIni(ligne);
        if (analyse.genre == Genre::Section) {
            if (dansSection)
                destination.Avancer();
            if (arret.load() != 0)
                return IssueLecture::Annulee;
            destination.NouveauGroupe();
            dansSection = true;
        } else if (analyse.genre == Genre::Cle && dansSection &&
                   lue == LecteurLignes::Lecture::Ligne && !analyse.valeur.empty()) {
            destination.FichierDuGroupe(std::string(analyse.valeur));
        }
    }
    if (dansSection)
        destination.Avancer();
    return lecteur.EnErreur() ? IssueLecture::Illisible : IssueLecture::Terminee;
}
