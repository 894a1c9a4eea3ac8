#pragma once

#include <string>
#include <string_view>

// A file's path in the two parts the result store keeps apart, so that the
// files of a folder share one copy of its path: the folder, up to and
// including the last "/" (empty when there is none), and the name after it.
// Put end to end they give back the path exactly.
struct CheminFichier {
    std::string_view Dossier;
    std::string_view Nom;

    // Cuts a path after its last "/".
    [[nodiscard]] static CheminFichier De(std::string_view chemin);

    [[nodiscard]] std::string Complet() const;
    // The folder as the lists show it: without its final "/", except "/".
    [[nodiscard]] std::string_view Emplacement() const;
};
