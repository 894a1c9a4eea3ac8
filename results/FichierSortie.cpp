/*
 * Gathers text in a buffer reserved at 1 MiB and hands it to RemplacementFichier each time it
 * reaches that size, and once more in Fermer, which then asks RemplacementFichier to validate the
 * new file. A failure to open marks the result failed at once, so every later write is skipped.
 */
#include "results/FichierSortie.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t TailleTampon = 1 << 20;

} // namespace

FichierSortie::FichierSortie(std::string chemin)
    : m_chemin(std::move(chemin)), m_remplacement(m_chemin) {
    if (m_remplacement.Erreur() != 0) {
        Echouer(m_remplacement.Erreur());
        return;
    }
    m_tampon.reserve(TailleTampon);
}

void FichierSortie::Ecrire(std::string_view texte) {
    if (EnErreur())
        return;
    m_tampon.append(texte);
    // The check comes after the append, so a single text larger than the buffer is still handed on
    // in one piece.
    if (m_tampon.size() >= TailleTampon)
        Vidanger();
}

void FichierSortie::EcrireLigne(std::string_view texte) {
    Ecrire(texte);
    Ecrire("\r\n");
}

void FichierSortie::Vidanger() {
    if (!m_remplacement.Ecrire(m_tampon))
        Echouer(m_remplacement.Erreur());
    m_tampon.clear();
}

ResultatEcriture FichierSortie::Fermer() {
    if (!EnErreur())
        Vidanger();
    if (!EnErreur() && m_remplacement.Valider() != 0)
        Echouer(m_remplacement.Erreur());
    return m_resultat;
}

void FichierSortie::Echouer(int erreur) {
    // Only the first failure is kept; a later error does not overwrite its message.
    if (EnErreur())
        return;
    m_resultat = ResultatEcriture::Echec(m_chemin, std::strerror(erreur));
}
