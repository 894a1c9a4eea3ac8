#pragma once

#include "common/ErreurEcriture.h"

#include <optional>
#include <string>

class FichierIni;

// The word texts of the mass-checking dialog kept in the settings file,
// section [Cochage]. A missing key reads as the default words of the
// interface language; a key left empty (after a change of language) reads
// as empty, and the dialog shows the defaults when it is next shown.
struct TextesCochage {
    std::string Cocher;
    std::string Decocher;
    std::string Priorite;

    [[nodiscard]] static TextesCochage Lire(const FichierIni& options);
    [[nodiscard]] std::optional<ErreurEcriture> Ecrire(FichierIni& options) const;
};
