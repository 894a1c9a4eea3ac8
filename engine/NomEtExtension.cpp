/*
 * Takes a path's file name after its last "/", or the whole path when it has none, and the
 * extension from that name's last ".".
 */
#include "engine/NomEtExtension.h"

std::string_view NomDuChemin(std::string_view chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
}

std::string_view ExtensionDuChemin(std::string_view chemin) {
    const std::string_view nom = NomDuChemin(chemin);
    const auto point = nom.rfind('.');
    return point == std::string_view::npos ? std::string_view{} : nom.substr(point);
}
