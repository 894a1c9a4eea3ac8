#include "common/FichierIni.h"

#include "common/DocumentIni.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// nullopt when the file cannot be read; an absent file reads as empty.
std::optional<std::string> LireContenu(const std::string& chemin) {
    std::error_code erreur;
    const auto statut = fs::status(chemin, erreur);
    if (!fs::exists(statut)) {
        return std::string();
    }
    if (!fs::is_regular_file(statut)) {
        return std::nullopt;
    }
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        return std::nullopt;
    }
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    if (fichier.bad()) {
        return std::nullopt;
    }
    return std::move(contenu).str();
}

DocumentIni LireDocument(const std::string& chemin) {
    return DocumentIni::Analyser(LireContenu(chemin).value_or(std::string()));
}

bool EcrireFichier(const std::string& chemin, const std::string& texte) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    fichier.close();
    return static_cast<bool>(fichier);
}

std::string NomTemporaire(const std::string& chemin) {
    static thread_local std::mt19937_64 generateur{std::random_device{}()};
    std::ostringstream nom;
    nom << chemin << ".tmp" << std::hex << generateur();
    return nom.str();
}

// Written beside the file and then renamed over it, so that a full disk or a
// crash never leaves a settings file half written. A link is written
// through, and a file whose folder refuses new files is written in place.
bool Remplacer(const std::string& chemin, const std::string& texte) {
    std::error_code erreur;
    const auto statut = fs::symlink_status(chemin, erreur);
    const bool existe = fs::exists(statut);
    if (existe && !std::fstream(chemin, std::ios::in | std::ios::out | std::ios::binary)) {
        return false;
    }
    if (fs::is_symlink(statut)) {
        return EcrireFichier(chemin, texte);
    }
    const auto temporaire = NomTemporaire(chemin);
    if (!EcrireFichier(temporaire, texte)) {
        fs::remove(temporaire, erreur);
        return EcrireFichier(chemin, texte);
    }
    if (existe) {
        fs::permissions(temporaire, statut.permissions(), erreur);
    }
    fs::rename(temporaire, chemin, erreur);
    if (erreur) {
        fs::remove(temporaire, erreur);
        return false;
    }
    return true;
}

std::optional<int> EntierDecimal(const std::string& texte) {
    int valeur = 0;
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    if (debut != fin && *debut == '+') {
        ++debut;
    }
    const auto [arret, erreur] = std::from_chars(debut, fin, valeur);
    if (erreur != std::errc() || arret != fin || debut == fin) {
        return std::nullopt;
    }
    return valeur;
}

} // namespace

std::string FichierIni::LireTexte(const std::string& section, const std::string& cle,
                                  const std::string& defaut) const {
    return LireDocument(m_chemin).Valeur(section, cle).value_or(defaut);
}

bool FichierIni::LireBooleen(const std::string& section, const std::string& cle,
                             bool defaut) const {
    return LireEntier(section, cle, defaut ? 1 : 0) != 0;
}

int FichierIni::LireEntier(const std::string& section, const std::string& cle, int defaut) const {
    const auto valeur = LireDocument(m_chemin).Valeur(section, cle);
    if (!valeur) {
        return defaut;
    }
    // Blanks after the number are tolerated, as before it.
    auto texte = *valeur;
    texte.erase(texte.find_last_not_of(" \t") + 1);
    return EntierDecimal(texte).value_or(defaut);
}

std::vector<std::string> FichierIni::LireCles(const std::string& section) const {
    return LireDocument(m_chemin).Cles(section);
}

std::vector<std::string> FichierIni::LireSections() const {
    return LireDocument(m_chemin).Sections();
}

std::vector<SectionIni> FichierIni::LireTout() const {
    return LireDocument(m_chemin).Tout();
}

std::optional<ErreurEcriture> FichierIni::EcrireTexte(const std::string& section,
                                                      const std::string& cle,
                                                      const std::string& valeur) {
    return Ecrire({SectionIni{section, {EntreeIni{cle, valeur}}}});
}

std::optional<ErreurEcriture> FichierIni::EcrireBooleen(const std::string& section,
                                                        const std::string& cle, bool valeur) {
    return EcrireTexte(section, cle, valeur ? "1" : "0");
}

std::optional<ErreurEcriture> FichierIni::EcrireEntier(const std::string& section,
                                                       const std::string& cle, int valeur) {
    return EcrireTexte(section, cle, std::to_string(valeur));
}

std::optional<ErreurEcriture> FichierIni::Ecrire(const std::vector<SectionIni>& sections) {
    return Modifier([&](DocumentIni& document) {
        for (const auto& section : sections) {
            document.Ecrire(section);
        }
    });
}

std::optional<ErreurEcriture> FichierIni::EffacerSection(const std::string& section) {
    std::error_code erreur;
    if (!fs::exists(m_chemin, erreur)) {
        return std::nullopt;
    }
    return Modifier([&](DocumentIni& document) { document.EffacerSection(section); });
}

std::optional<ErreurEcriture>
FichierIni::Modifier(const std::function<void(DocumentIni&)>& modification) {
    // A file that exists but cannot be read is not replaced by a blank one.
    const auto contenu = LireContenu(m_chemin);
    if (!contenu) {
        return ErreurEcriture(m_chemin);
    }
    auto document = DocumentIni::Analyser(*contenu);
    modification(document);
    const auto texte = document.Texte();
    // Replacing a file costs milliseconds on some file systems; settings
    // saved at every close mostly hold the values already there.
    std::error_code erreur;
    if (texte == *contenu && fs::exists(m_chemin, erreur)) {
        return std::nullopt;
    }
    if (!Remplacer(m_chemin, texte)) {
        return ErreurEcriture(m_chemin);
    }
    return std::nullopt;
}
