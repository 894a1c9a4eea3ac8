#pragma once

#include "common/RemplacementFichier.h"
#include "results/ResultatEcriture.h"

#include <string>
#include <string_view>

// A file written from the start, replacing any file of that name, through
// a large buffer: the bytes are those of one write of the whole text, but
// a list of millions of lines is never held in memory at once. The first
// failure is kept and every later write is skipped. The previous file is
// replaced only by Fermer after a complete write (RemplacementFichier): a
// failure or an interruption before leaves it as it was.
class FichierSortie {
  public:
    explicit FichierSortie(std::string chemin);
    FichierSortie(const FichierSortie&) = delete;
    FichierSortie& operator=(const FichierSortie&) = delete;

    void Ecrire(std::string_view texte);
    // The text followed by CR LF.
    void EcrireLigne(std::string_view texte);
    [[nodiscard]] bool EnErreur() const { return !m_resultat.Reussi; }
    // Writes what is left and closes; the outcome of the whole file.
    [[nodiscard]] ResultatEcriture Fermer();

  private:
    void Vidanger();
    void Echouer(int erreur);

    std::string m_chemin;
    RemplacementFichier m_remplacement;
    std::string m_tampon;
    ResultatEcriture m_resultat;
};
