#pragma once

#include <string_view>

// One line of an INI file as the INI store reads it (FichierIni describes
// the rules): blank, a comment, a section header or a key.
struct LigneIni {
    enum class Genre { Vide, Commentaire, Section, Cle };

    Genre genre = Genre::Vide;
    std::string_view nom;    // section or key name, without surrounding blanks
    std::string_view valeur; // after "=", leading blanks removed, trailing kept
};

[[nodiscard]] LigneIni AnalyserLigneIni(std::string_view texte);

// The text without blanks (space, tab, CR) at either end.
[[nodiscard]] std::string_view RognerIni(std::string_view texte);
