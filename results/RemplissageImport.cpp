/*
 * Turns the paths of an imported list into store records and list rows. Each path is checked on
 * disk with lstat, and skipped with a report line when it is not an absolute regular file. A path
 * whose directory entry is already in the current group is skipped silently. Any other path is
 * recorded with its disk size and date and handed to SortieImportation for a row id. Folder
 * records are shared through m_dossiers, and m_membres holds the current group's files by device
 * and inode.
 */
#include "results/RemplissageImport.h"

#include "common/Messages.h"
#include "common/SurUneLigne.h"
#include "engine/EtatRecherche.h"
#include "platform/DateDos.h"
#include "results/SortieImportation.h"

#include <sys/stat.h>

namespace {

// The folder holding a directory entry and the entry's name.
struct Entree {
    std::string Dossier;
    std::string_view Nom;
};

// Splits at the last '/': "/d/f" gives folder "/d" and name "f". In "/f" the separator is at 0, so
// the folder is kept as "/" rather than empty.
Entree EntreeDe(std::string_view chemin) {
    const size_t separateur = chemin.rfind('/');
    return {std::string(chemin.substr(0, separateur == 0 ? 1 : separateur)),
            chemin.substr(separateur + 1)};
}

// Two paths of one file name the same directory entry when their folders
// are one folder and the names are equal; otherwise they are two hard links.
bool MemeEntree(std::string_view premier, std::string_view second) {
    const Entree a = EntreeDe(premier);
    const Entree b = EntreeDe(second);
    if (a.Nom != b.Nom)
        return false;
    // Folders are compared by device and inode, so two spellings of one folder match; if either
    // stat fails, the paths count as distinct entries.
    struct stat dossierA {};
    struct stat dossierB {};
    return ::stat(a.Dossier.c_str(), &dossierA) == 0 && ::stat(b.Dossier.c_str(), &dossierB) == 0 &&
           dossierA.st_dev == dossierB.st_dev && dossierA.st_ino == dossierB.st_ino;
}

} // namespace

size_t RemplissageImport::HachageIdentite::operator()(const Identite& identite) const {
    return std::hash<uint64_t>{}(static_cast<uint64_t>(identite.Inode) * 0x9E3779B97F4A7C15ull ^
                                 static_cast<uint64_t>(identite.Peripherique));
}

RemplissageImport::RemplissageImport(EtatRecherche& etat, SortieImportation& sortie)
    : m_etat(etat), m_sortie(sortie) {}

void RemplissageImport::Commencer(int32_t nombre) {
    m_etat.PositionProgression = 0;
    m_sortie.DebutLecture(nombre);
}

void RemplissageImport::Avancer() {
    m_etat.PositionProgression.fetch_add(1);
    m_sortie.ProgressionChangee();
}

void RemplissageImport::NouveauGroupe() {
    // The group starts with a size of 0; m_membres is cleared because duplicates are sought within
    // one group only.
    m_etat.Groupes.Ajouter(uint64_t{0});
    m_groupe = m_etat.NombreGroupes() - 1;
    m_membres.clear();
}

void RemplissageImport::FichierDuGroupe(const std::string& chemin) {
    // A file met before any group heading opens a group.
    if (m_groupe < 0)
        NouveauGroupe();
    const std::optional<IdLigne> ligne = Ajouter(chemin, m_groupe);
    if (!ligne)
        return;
    CGroupe& groupe = m_etat.Groupes[static_cast<size_t>(m_groupe)];
    groupe.Lignes.push_back(*ligne);
    // Ajouter has just appended the record, so the last entry of Fichiers is this file.
    groupe.Taille += m_etat.Fichiers[m_etat.Fichiers.Taille() - 1].Taille;
}

void RemplissageImport::FichierUnique(const std::string& chemin) {
    // m_membres is never cleared on this path, so the whole uniques list, group 0, is checked for
    // duplicates.
    m_etat.ModeDoublons = false;
    if (Ajouter(chemin, 0))
        m_etat.TotalUniques.fetch_add(m_etat.Fichiers[m_etat.Fichiers.Taille() - 1].Taille);
}

std::optional<IdLigne> RemplissageImport::Ajouter(const std::string& chemin, int32_t groupe) {
    const std::optional<Attributs> attributs = LireAttributs(chemin);
    if (!attributs) {
        m_sortie.AjouterAuRapport(Message(326) + SurUneLigne(chemin));
        return std::nullopt;
    }
    // Both checks come before AjouterFichier, so a refused path adds nothing to the store or to
    // the list.
    if (DejaDansLeGroupe(chemin, attributs->Id))
        return std::nullopt;
    const CheminFichier parties = CheminFichier::De(chemin);
    m_etat.AjouterFichier(DossierDe(parties.Dossier), parties.Nom, attributs->Taille,
                          attributs->Date);
    const auto fichier = static_cast<int32_t>(m_etat.Fichiers.Taille()) - 1;
    m_membres[attributs->Id].push_back(fichier);
    return m_sortie.AjouterLigne(fichier, groupe);
}

uint32_t RemplissageImport::DossierDe(std::string_view dossier) {
    if (const auto trouve = m_dossiers.find(dossier); trouve != m_dossiers.end())
        return trouve->second;
    const uint32_t enregistrement = m_etat.AjouterDossier(dossier);
    // The key views the store's copy of the folder name rather than the argument, which may point
    // into a temporary.
    m_dossiers.emplace(m_etat.Dossiers[enregistrement], enregistrement);
    return enregistrement;
}

std::optional<RemplissageImport::Attributs>
RemplissageImport::LireAttributs(const std::string& chemin) {
    if (!chemin.starts_with('/') || chemin.find('\0') != std::string::npos)
        return std::nullopt;
    struct stat attributs {};
    // lstat does not follow a symbolic link, so a link is seen as itself and fails S_ISREG.
    if (::lstat(chemin.c_str(), &attributs) != 0 || !S_ISREG(attributs.st_mode))
        return std::nullopt;
    return Attributs{{attributs.st_dev, attributs.st_ino},
                     static_cast<uint64_t>(attributs.st_size),
                     DateDosDepuisInstant(attributs.st_mtime)};
}

bool RemplissageImport::DejaDansLeGroupe(const std::string& chemin, const Identite& id) const {
    const auto memes = m_membres.find(id);
    if (memes == m_membres.end())
        return false;
    // Only files sharing device and inode are candidates. Among those, hard links in other entries
    // pass and only the same entry is rejected.
    for (int32_t fichier : memes->second)
        if (MemeEntree(m_etat.CheminDe(fichier).Complet(), chemin))
            return true;
    return false;
}
