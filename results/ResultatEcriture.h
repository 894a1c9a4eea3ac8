#pragma once

#include <string>

// The outcome of writing a file: on failure, Erreur says what went wrong
// in the system's words (for the window's message) and Fichier names it.
struct ResultatEcriture {
    bool Reussi = true;
    std::string Fichier;
    std::string Erreur;

    [[nodiscard]] static ResultatEcriture Succes() { return {}; }
    [[nodiscard]] static ResultatEcriture Echec(std::string fichier, std::string erreur) {
        return {false, std::move(fichier), std::move(erreur)};
    }
    explicit operator bool() const { return Reussi; }
};
