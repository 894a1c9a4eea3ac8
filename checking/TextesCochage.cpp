/*
 * Reads and writes the three word texts of section [Cochage] of a FichierIni, giving each missing
 * key its interface message when read and writing all three keys in one call.
 */
#include "checking/TextesCochage.h"

#include "common/FichierIni.h"
#include "common/Messages.h"

namespace {

const std::string kSection = "Cochage";

} // namespace

TextesCochage TextesCochage::Lire(const FichierIni& options) {
    // Priorite falls back to Message(104), the same default as Cocher.
    return {options.LireTexte(kSection, "Cocher", Message(104)),
            options.LireTexte(kSection, "Decocher", Message(105)),
            options.LireTexte(kSection, "Priorite", Message(104))};
}

std::optional<ErreurEcriture> TextesCochage::Ecrire(FichierIni& options) const {
    return options.Ecrire(
        {{kSection, {{"Cocher", Cocher}, {"Decocher", Decocher}, {"Priorite", Priorite}}}});
}
