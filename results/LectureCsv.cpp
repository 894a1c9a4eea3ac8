#include "results/LectureCsv.h"

#include "common/DecouperTexte.h"
#include "platform/Existence.h"
#include "results/LecteurLignes.h"
#include "results/LectureListe.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The text between the commas exactly as written: the field rules of the
// list cut blanks at the start of each field, but a name may start with a
// space, and " a" must never be read as "a", another file.
std::vector<std::string_view> ChampsExacts(std::string_view ligne) {
    std::vector<std::string_view> champs;
    for (auto virgule = ligne.find(','); virgule != std::string_view::npos;
         virgule = ligne.find(',')) {
        champs.push_back(ligne.substr(0, virgule));
        ligne.remove_prefix(virgule + 1);
    }
    champs.push_back(ligne);
    return champs;
}

// A folder is absolute: blanks before its "/" are only those of the field.
std::string_view Dossier(std::string_view champ) {
    while (!champ.empty() && static_cast<unsigned char>(champ.front()) <= 0x20)
        champ.remove_prefix(1);
    return champ;
}

std::string Joindre(std::string_view dossier, std::string_view nom) {
    std::string chemin(dossier);
    if (chemin.empty() || chemin.back() != '/')
        chemin += '/';
    chemin += nom;
    return chemin;
}

// A folder named by a list: an absolute path, as every list writes it. A
// relative one would name whatever the program's current folder holds.
bool DossierDeListe(std::string_view dossier) {
    return dossier.starts_with('/') && dossier.find('\0') == std::string_view::npos &&
           DossierExiste(std::string(dossier));
}

} // namespace

std::optional<int64_t> LectureCsv::NumeroDeGroupe(std::string_view champ) {
    if (champ.starts_with('+')) {
        champ.remove_prefix(1);
        if (champ.starts_with('-'))
            return std::nullopt;
    }
    int64_t numero = 0;
    const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), numero);
    if (erreur != std::errc{} || fin != champ.data() + champ.size())
        return std::nullopt;
    return numero;
}

void LectureCsv::Ligne(std::string_view ligne) {
    const std::vector<std::string> champs = DecouperTexte(std::string(ligne), ",");
    if (champs.size() != 5 && champs.size() != 6)
        return;
    // The fields of the split are the exact ones with leading blanks cut,
    // in the same places; a trailing comma may add one more exact field.
    const std::vector<std::string_view> exacts = ChampsExacts(ligne);
    if (exacts.size() < champs.size())
        return;
    if (champs.size() == 6 && m_doublons) {
        const std::optional<int64_t> numero = NumeroDeGroupe(champs[1]);
        if (!numero)
            return;
        if (m_aucunDouble || *numero != m_dernierNumero)
            m_destination.NouveauGroupe();
        m_aucunDouble = false;
        m_dernierNumero = *numero;
        m_destination.FichierDuGroupe(Joindre(Dossier(exacts[5]), exacts[2]));
    } else if (champs.size() == 5 && m_aucunDouble) {
        const std::string_view dossier = Dossier(exacts[4]);
        if (!DossierDeListe(dossier))
            return;
        m_doublons = false;
        m_destination.FichierUnique(Joindre(dossier, exacts[1]));
    }
}

IssueLecture LireListeCsv(const std::string& fichier, DestinationListe& destination,
                          const std::atomic<int32_t>& arret) {
    const std::optional<int32_t> nombre = LecteurLignes::Compter(fichier);
    LecteurLignes lecteur(fichier);
    if (!nombre || !lecteur.Ouvert())
        return IssueLecture::Illisible;
    destination.Commencer(*nombre);
    std::string ligne;
    LectureCsv lecture(destination);
    for (;;) {
        if (arret.load() != 0)
            return IssueLecture::Annulee;
        const LecteurLignes::Lecture lue = lecteur.Suivante(ligne);
        if (lue == LecteurLignes::Lecture::Fin)
            break;
        // A cut line cannot name a file: its path would be far too long.
        if (lue == LecteurLignes::Lecture::Ligne)
            lecture.Ligne(ligne);
        destination.Avancer();
    }
    return lecteur.EnErreur() ? IssueLecture::Illisible : IssueLecture::Terminee;
}
