#include "checking/EntreeDossierCochage.h"

std::string_view DossierDeEntree(std::string_view entree) {
    const size_t separateur = entree.rfind('/');
    if (separateur == std::string_view::npos)
        return {};
    // The root, or a doubled separator, keeps the separator it ends with.
    if (separateur == 0 || entree[separateur - 1] == '/')
        return entree.substr(0, separateur + 1);
    return entree.substr(0, separateur);
}

// A path only ever starts with its folder: "/data/" found further inside
// (/home/x/data/...) is another folder that happens to share a name.
bool EntreeCorrespond(std::string_view entree, std::string_view emplacement) {
    const size_t etoile = entree.find('*');
    if (etoile == std::string_view::npos) {
        const std::string_view dossier = DossierDeEntree(entree);
        return !dossier.empty() && emplacement == dossier;
    }
    // The folder with a "/" after it begins with the text before the "*".
    const std::string_view prefixe = entree.substr(0, etoile);
    if (prefixe.empty())
        return false;
    if (prefixe.size() <= emplacement.size())
        return emplacement.starts_with(prefixe);
    return prefixe.size() == emplacement.size() + 1 && prefixe.back() == '/' &&
           prefixe.starts_with(emplacement);
}
