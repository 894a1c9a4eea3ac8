/*
 * Carries out trash, delete and move on the checked rows of a ListeResultats, using two parallel
 * vectors, m_chemins and m_lignes, of the files still to process. Collecter fills them from the
 * check marks. Each action then walks them, touches only files that ConstaterFichier finds
 * Inchange, and shrinks them to the files left. Deletions are judged afterwards by whether the
 * file is still on disk, and the rows of vanished files leave the list; a move gives each moved
 * row its new path. Every pass reports through a PhaseProgression on the shared SuiviProgression.
 */
#include "checking/TraitementCoches.h"

#include "engine/EtatRecherche.h"
#include "platform/ConstatFichier.h"
#include "platform/Corbeille.h"
#include "platform/DeplacementFichier.h"
#include "platform/Existence.h"
#include "platform/SuppressionFichier.h"
#include "results/ListeResultats.h"
#include "results/SuiviProgression.h"

#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace {

// lstat does not follow links, so a name held by a link, even a broken one, counts as taken.
bool Existe(const std::string& chemin) {
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0;
}

std::string Joindre(const std::string& dossier, const std::string& nom) {
    // A '/' is added only when dossier lacks one: ("/", "a") gives "/a", ("/x", "a") gives "/x/a",
    // and ("", "a") gives "/a" as well.
    return dossier.empty() || dossier.back() != '/' ? dossier + '/' + nom : dossier + nom;
}

// The same folder: the same path, or two paths to one folder (a link, a
// doubled separator). Paths differing by letter case are two folders here.
bool MemeDossier(const std::string& a, const std::string& b) {
    // Equal strings count as the same folder without any look at the disk.
    if (a == b)
        return true;
    struct stat etatA {};
    struct stat etatB {};
    // stat follows links; a must be a directory and both must have the same device and inode, so
    // two paths to one folder match, while a path that cannot be read never matches a different
    // string.
    return ::stat(a.c_str(), &etatA) == 0 && ::stat(b.c_str(), &etatB) == 0 &&
           S_ISDIR(etatA.st_mode) && etatA.st_dev == etatB.st_dev && etatA.st_ino == etatB.st_ino;
}

} // namespace

// The number goes after the whole name and the last extension is repeated: ("archive.tar.gz", 3)
// gives "archive.tar.gz3.gz", and ".bashrc", whose only dot is at position 0, gives
// ".bashrc1.bashrc" for n = 1.
std::string NomCandidat(const std::string& nom, int n) {
    if (n == 0)
        return nom;
    const size_t point = nom.rfind('.');
    return nom + std::to_string(n) +
           (point == std::string::npos ? std::string() : nom.substr(point));
}

TraitementCoches::TraitementCoches(ListeResultats& liste, SuiviProgression& suivi)
    : m_liste(liste), m_suivi(suivi) {}

// Both vectors are emptied first, so a second call replaces them rather than adding to them; an
// empty list returns before any progress phase starts.
void TraitementCoches::Collecter() {
    m_chemins.clear();
    m_lignes.clear();
    if (m_liste.NombreLignes() == 0)
        return;
    PhaseProgression progression(m_suivi, m_liste.NombreLignes());
    const EtatRecherche& etat = m_liste.Etat();
    // Rows come in PourChaqueLigne's order, and each checked row puts its full path and its id at
    // the same index of the two vectors.
    m_liste.PourChaqueLigne([&](IdLigne ligne) {
        const LigneResultat& rangee = m_liste.Ligne(ligne);
        if (rangee.Coche) {
            m_chemins.push_back(etat.CheminDe(rangee.Fichier).Complet());
            m_lignes.push_back(ligne);
        }
        progression.Avancer();
    });
}

IssueTraitement TraitementCoches::EnvoyerALaCorbeille() {
    // The leading :: picks the free function; written bare, the name would find this member.
    return Supprimer([](const std::string& chemin) { return ::EnvoyerALaCorbeille(chemin); });
}

IssueTraitement TraitementCoches::SupprimerDefinitivement() {
    return Supprimer([](const std::string& chemin) { return SupprimerFichier(chemin); });
}

// Every file is tried; what each attempt gave is judged afterwards by what
// is left on disk (BilanSuppression).
template <typename Action> IssueTraitement TraitementCoches::Supprimer(Action action) {
    if (EstVide())
        return IssueTraitement::RienAFaire;
    // The phase counts two steps per file: one per attempt in the first loop and one per file
    // after the bilan. With 3 files it runs to 6.
    PhaseProgression progression(m_suivi, 2 * static_cast<int>(m_lignes.size()));
    for (size_t i = 0; i < m_lignes.size(); ++i) {
        const IdLigne ligne = m_lignes[i];
        // A file not found Inchange is left alone; the bilan then keeps or drops it like any
        // other, by whether it is still on disk.
        if (ConstaterFichier(m_chemins[i], m_liste.Taille(ligne), m_liste.DateDos(ligne)) ==
            ConstatFichier::Inchange)
            (void)action(m_chemins[i]);
        progression.Avancer();
    }
    // examinees is read before BilanSuppression shrinks m_lignes, so the second half of the phase
    // still advances once for each file examined.
    const size_t examinees = m_lignes.size();
    const IssueTraitement issue = BilanSuppression();
    for (size_t i = 0; i < examinees; ++i)
        progression.Avancer();
    return issue;
}

// The files gone from the disk leave the list and the files to process; the
// others stay in both. In a duplicates list, a group left with a single
// unchecked row loses it too: that file has no duplicate any more.
IssueTraitement TraitementCoches::BilanSuppression() {
    std::vector<IdLigne> retirees;
    std::vector<std::string> chemins;
    std::vector<IdLigne> lignes;
    // The walk runs backwards so each kept path can be moved out, and the reverses restore the
    // list's order: rows r1, r2, r3 with r2 gone give (r3, r1), reversed to (r1, r3).
    for (size_t i = m_lignes.size(); i-- > 0;) {
        if (FichierExiste(m_chemins[i])) {
            chemins.push_back(std::move(m_chemins[i]));
            lignes.push_back(m_lignes[i]);
        } else {
            retirees.push_back(m_lignes[i]);
        }
    }
    std::reverse(chemins.begin(), chemins.end());
    std::reverse(lignes.begin(), lignes.end());
    m_chemins = std::move(chemins);
    m_lignes = std::move(lignes);

    if (!retirees.empty()) {
        // The removed rows leave in one batch; RetirerDesDuosDefaits then reads their groups
        // through the same ids.
        m_liste.RetirerLignes(retirees);
        // Outside duplicates mode the list's uniques group is brought up to date instead.
        if (m_liste.Etat().ModeDoublons)
            RetirerDesDuosDefaits(retirees);
        else
            m_liste.MettreAJourGroupeUniques();
    }
    return EstVide() ? IssueTraitement::Effectue : IssueTraitement::Partiel;
}

void TraitementCoches::RetirerDesDuosDefaits(const std::vector<IdLigne>& retirees) {
    std::vector<int32_t> groupes;
    for (IdLigne ligne : retirees)
        groupes.push_back(m_liste.Ligne(ligne).Groupe);
    std::sort(groupes.begin(), groupes.end());
    // After sort and unique each group touched appears once: groups (4, 2, 4) become (2, 4). A
    // group whose single remaining row is checked keeps that row.
    groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
    std::vector<IdLigne> seules;
    for (int32_t groupe : groupes) {
        const auto reste = m_liste.LignesDuGroupe(groupe);
        if (reste.size() == 1 && !m_liste.Ligne(reste[0]).Coche)
            seules.push_back(reste[0]);
    }
    if (!seules.empty())
        m_liste.RetirerLignes(seules);
}

IssueTraitement TraitementCoches::Deplacer(const std::string& dossierChoisi,
                                           std::string& dossierDestination) {
    if (EstVide())
        return IssueTraitement::RienAFaire;
    // The destination is recorded before the folder is checked, so it changes even when
    // DossierInvalide is returned.
    dossierDestination = dossierChoisi;
    // A single trailing '/' is dropped: "/data/" becomes "/data", and "/" becomes "".
    if (!dossierDestination.empty() && dossierDestination.back() == '/')
        dossierDestination.pop_back();
    // The root, stored as "", is still the folder "/".
    const std::string dossier = dossierDestination.empty() ? "/" : dossierDestination;
    if (!DossierExiste(dossier))
        return IssueTraitement::DossierInvalide;

    PhaseProgression progression(m_suivi, static_cast<int>(m_lignes.size()));
    size_t gardees = 0;
    for (size_t i = 0; i < m_lignes.size(); ++i) {
        const IdLigne ligne = m_lignes[i];
        // A listed row already in the destination folder is neither moved nor kept, so it leaves
        // the files to process as handled.
        const bool dejaLa = m_liste.EstListee(ligne) &&
                            MemeDossier(std::string(m_liste.Emplacement(ligne)), dossier);
        if (!dejaLa) {
            const std::string nouveau = DeplacerUn(ligne, m_chemins[i], dossier);
            // Files that stay are packed to the front in their order; gardees never passes i.
            if (nouveau.empty()) {
                m_chemins[gardees] = std::move(m_chemins[i]);
                m_lignes[gardees] = ligne;
                ++gardees;
            } else {
                m_liste.FichierDeplace(ligne, nouveau);
            }
        }
        progression.Avancer();
    }
    m_chemins.resize(gardees);
    m_lignes.resize(gardees);
    return EstVide() ? IssueTraitement::Effectue : IssueTraitement::Partiel;
}

std::string TraitementCoches::DeplacerUn(IdLigne ligne, const std::string& chemin,
                                         const std::string& dossier) {
    // A row no longer listed, or a file changed since the search, stays where it is and gives "".
    if (!m_liste.EstListee(ligne) ||
        ConstaterFichier(chemin, m_liste.Taille(ligne), m_liste.DateDos(ligne)) !=
            ConstatFichier::Inchange)
        return {};
    const std::string nom(m_liste.Nom(ligne));
    // The move itself refuses a taken name, also one taken since the look.
    for (int n = 0; n < std::numeric_limits<int>::max(); ++n) {
        // Names are tried for n = 0, 1, 2 and so on; a name already on disk is skipped before any
        // move is tried.
        const std::string cible = Joindre(dossier, NomCandidat(nom, n));
        if (Existe(cible))
            continue;
        switch (DeplacerFichier(chemin, cible)) {
        case IssueDeplacement::Deplace:
            return cible;
        case IssueDeplacement::Echec:
            return {};
        // CibleExistante only leaves the switch, so the loop goes on with the next n; Echec ends
        // the attempts for this file.
        case IssueDeplacement::CibleExistante:
            break;
        }
    }
    return {};
}
