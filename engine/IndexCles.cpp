/*
 * Groups files by pairing key in an open-addressing table of key classes, each class chaining its
 * members by file index through m_suivant. Files are added strictly in index order through
 * AjouterJusqua, so m_classeDe.size() is the next file to add and every chain stays ascending. A
 * fingerprint mixes only the enabled key parts, and equal fingerprints are confirmed by MemeCle
 * against the class's first member, so a collision never merges classes. Candidat then walks only
 * the chain of the file's own class.
 */
#include "engine/IndexCles.h"

#include "engine/NomEtExtension.h"
#include "platform/MinusculesLocales.h"

namespace {

uint64_t Melanger(uint64_t empreinte, uint64_t valeur) {
    // Folds a value into the running fingerprint, then scrambles its bits with shifts and a
    // multiply so that close sizes or dates spread over the cases.
    empreinte ^= valeur + 0x9E3779B97F4A7C15ull + (empreinte << 6) + (empreinte >> 2);
    empreinte ^= empreinte >> 31;
    empreinte *= 0xBF58476D1CE4E5B9ull;
    return empreinte ^ (empreinte >> 29);
}

uint64_t Melanger(uint64_t empreinte, std::string_view texte) {
    // A text is first reduced to one 64-bit value byte by byte, and its length is mixed in with
    // it.
    uint64_t valeur = 0xCBF29CE484222325ull;
    for (const char c : texte) {
        valeur = (valeur ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return Melanger(empreinte, valeur ^ texte.size());
}

} // namespace

void IndexCles::Vider() {
    m_classes = {};
    m_classeDe = {};
    m_suivant = {};
    m_cases = {};
}

IndexCles::Cle IndexCles::CleDe(const EtatRecherche& etat, int32_t fichier) const {
    const CFichier& f = etat.Fichiers[static_cast<std::size_t>(fichier)];
    Cle cle;
    uint64_t empreinte = 0x5EED;
    if (etat.MemeTaille) {
        empreinte = Melanger(empreinte, f.Taille);
    }
    if (etat.MemeDate) {
        empreinte = Melanger(empreinte, static_cast<uint32_t>(f.Date));
    }
    // Name and extension are kept lower-cased in the key, so MemeCle compares them without
    // recomputing the new file's texts.
    if (etat.MemeNom) {
        cle.Nom = MinusculesLocales(f.Nom());
        empreinte = Melanger(empreinte, cle.Nom);
    }
    if (etat.MemeExtension) {
        cle.Extension = MinusculesLocales(ExtensionDuChemin(f.Nom()));
        empreinte = Melanger(empreinte, cle.Extension);
    }
    cle.Empreinte = empreinte;
    return cle;
}

bool IndexCles::MemeCle(const EtatRecherche& etat, const Cle& cle, int32_t fichier,
                        int32_t autre) const {
    const CFichier& f = etat.Fichiers[static_cast<std::size_t>(fichier)];
    const CFichier& a = etat.Fichiers[static_cast<std::size_t>(autre)];
    if (etat.MemeTaille && f.Taille != a.Taille) {
        return false;
    }
    if (etat.MemeDate && f.Date != a.Date) {
        return false;
    }
    if (etat.MemeNom && MinusculesLocales(a.Nom()) != cle.Nom) {
        return false;
    }
    return !etat.MemeExtension || MinusculesLocales(ExtensionDuChemin(a.Nom())) == cle.Extension;
}

void IndexCles::AjouterJusqua(const EtatRecherche& etat, int32_t fichier) {
    for (auto suivant = static_cast<int32_t>(m_classeDe.size()); suivant <= fichier; ++suivant) {
        Ajouter(etat, suivant);
    }
}

void IndexCles::Ajouter(const EtatRecherche& etat, int32_t fichier) {
    // Grows before the table passes half full, counting a possible new class: with 1024 cases and
    // 512 classes, 513 * 2 > 1024 triggers growth. An empty table always grows first, so the mask
    // is never taken from zero.
    if ((m_classes.size() + 1) * 2 > m_cases.size()) {
        Agrandir();
    }
    const Cle cle = CleDe(etat, fichier);
    // The size is always a power of two, so the mask replaces a modulo: 0x12345 & 1023 = 0x345 =
    // 837.
    const std::size_t masque = m_cases.size() - 1;
    std::size_t position = cle.Empreinte & masque;
    // Linear probing ends at an empty case (-1), which always exists because the table stays at
    // most half full.
    while (m_cases[position] >= 0) {
        Classe& classe = m_classes[static_cast<std::size_t>(m_cases[position])];
        if (classe.Empreinte == cle.Empreinte && MemeCle(etat, cle, fichier, classe.Premier)) {
            // Appending at the tail keeps the chain ascending, which lets Candidat stop as soon as
            // it reaches `fichier`.
            m_suivant[static_cast<std::size_t>(classe.Dernier)] = fichier;
            classe.Dernier = fichier;
            ++classe.Nombre;
            m_classeDe.push_back(m_cases[position]);
            m_suivant.push_back(-1);
            return;
        }
        position = (position + 1) & masque;
    }
    // No matching class: the empty case found by probing takes a new class whose first and last
    // member is this file.
    m_cases[position] = static_cast<int32_t>(m_classes.size());
    m_classeDe.push_back(static_cast<int32_t>(m_classes.size()));
    m_suivant.push_back(-1);
    m_classes.push_back({cle.Empreinte, fichier, fichier, 1});
}

void IndexCles::Agrandir() {
    // Only the cases are rebuilt from each class's stored fingerprint; classes, members and chains
    // stay as they are.
    const std::size_t taille = m_cases.empty() ? 1024 : m_cases.size() * 2;
    m_cases.assign(taille, -1);
    const std::size_t masque = taille - 1;
    for (std::size_t c = 0; c < m_classes.size(); ++c) {
        std::size_t position = m_classes[c].Empreinte & masque;
        while (m_cases[position] >= 0) {
            position = (position + 1) & masque;
        }
        m_cases[position] = static_cast<int32_t>(c);
    }
}

int32_t IndexCles::Candidat(const EtatRecherche& etat, int32_t fichier, int32_t debut) const {
    // Follows the ascending chain from the class's first member; reaching `fichier` or the end
    // (-1) means there is no earlier candidate.
    int32_t j = m_classes[static_cast<std::size_t>(m_classeDe[fichier])].Premier;
    while (j >= 0 && j < fichier) {
        // The mark is read at this moment, so a file that another thread has just put HORS_JEU is
        // skipped.
        if (j >= debut && etat.Fichiers[static_cast<std::size_t>(j)].Groupe.load() != HORS_JEU) {
            return j;
        }
        j = m_suivant[static_cast<std::size_t>(j)];
    }
    return -1;
}
