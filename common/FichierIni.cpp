/*
 * Reads share one parsed DocumentIni per path. It is reused while the file's device, inode, size
 * and modification time stay the same and the file is at least two seconds old. Each read locks
 * the shared cache, parses again when needed and runs a lambda on the document under that lock.
 * Writes bypass the cache: Modifier reads the file afresh, edits a new DocumentIni and writes the
 * result through RemplacementFichier only when the text changed. It then drops the cached identity
 * so the next read parses again.
 */
#include "common/FichierIni.h"

#include "common/DocumentIni.h"
#include "common/RemplacementFichier.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// nullopt when the file cannot be read; an absent file reads as empty.
std::optional<std::string> LireContenu(const std::string& chemin) {
    std::error_code erreur;
    const auto statut = fs::status(chemin, erreur);
    // A path that does not exist reads as an empty file, so writing to it creates a new one; a
    // directory or a file that cannot be opened gives nullopt instead.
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

// What tells that a file is still the one parsed.
struct Identite {
    dev_t Peripherique = 0;
    ino_t Inode = 0;
    off_t Taille = -1;
    timespec Modification{};

    // A difference in any of the four counts as another file. A replacement by rename changes the
    // inode; an edit in place changes the size or the time, down to the nanosecond.
    bool operator==(const Identite& autre) const {
        return Peripherique == autre.Peripherique && Inode == autre.Inode &&
               Taille == autre.Taille && Modification.tv_sec == autre.Modification.tv_sec &&
               Modification.tv_nsec == autre.Modification.tv_nsec;
    }
};

// nullopt for a file that is absent or cannot be examined (never kept).
std::optional<Identite> IdentiteDe(const std::string& chemin) {
    struct stat attributs {};
    if (::stat(chemin.c_str(), &attributs) != 0 || !S_ISREG(attributs.st_mode)) {
        return std::nullopt;
    }
    return Identite{attributs.st_dev, attributs.st_ino, attributs.st_size, attributs.st_mtim};
}

bool Remplacer(const std::string& chemin, const std::string& texte) {
    RemplacementFichier remplacement(chemin);
    // Success needs both the write and Valider returning 0; && skips Valider when the write fails.
    return remplacement.Ecrire(texte) && remplacement.Valider() == 0;
}

std::optional<int> EntierDecimal(const std::string& texte) {
    int valeur = 0;
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    // std::from_chars accepts a leading minus but not a plus, so a plus is skipped first: "+12"
    // gives 12.
    if (debut != fin && *debut == '+') {
        ++debut;
    }
    const auto [arret, erreur] = std::from_chars(debut, fin, valeur);
    // The whole text must be parsed. "12x" and "" fail, and 3000000000 fails with
    // result_out_of_range because it does not fit an int.
    if (erreur != std::errc() || arret != fin || debut == fin) {
        return std::nullopt;
    }
    return valeur;
}

// A file changed less than two seconds ago may change again within the
// resolution of its modification time, keeping size and time: it is not
// kept until it has settled.
bool Recente(const Identite& identite) {
    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    // Only whole seconds are compared: modified at 100.9 and read at 101.1, the difference is 1
    // and the file still counts as recent.
    return maintenant.tv_sec - identite.Modification.tv_sec < 2;
}

} // namespace

// Verrou guards Lue and Document; an empty Lue makes the next read parse again.
struct FichierIni::Cache {
    std::mutex Verrou;
    std::optional<Identite> Lue;
    DocumentIni Document;
};

namespace {

// One cache per path for the whole program, so that a file written through
// one object is parsed again by every other.
std::shared_ptr<FichierIni::Cache> CacheDe(const std::string& chemin) {
    static std::mutex verrou;
    static std::unordered_map<std::string, std::weak_ptr<FichierIni::Cache>> caches;
    std::lock_guard garde(verrou);
    // Expired entries are purged on each call, so the map does not keep an entry for every path
    // ever opened. Paths are compared as strings, so two spellings of one file get separate
    // caches.
    std::erase_if(caches, [](const auto& paire) { return paire.second.expired(); });
    auto& cache = caches[chemin];
    auto partage = cache.lock();
    // Once the last FichierIni of a path is gone, its weak pointer has expired and a new, unparsed
    // cache takes its place.
    if (!partage) {
        partage = std::make_shared<FichierIni::Cache>();
        cache = partage;
    }
    return partage;
}

} // namespace

FichierIni::FichierIni(std::string chemin)
    : m_chemin(std::move(chemin)), m_cache(CacheDe(m_chemin)) {}

template <class Resultat>
Resultat FichierIni::Lire(const std::function<Resultat(const DocumentIni&)>& lecture) const {
    // The lock is held across stat, parsing and lecture, so no other thread can replace Document
    // while lecture reads it; lecture must therefore return copies, not references into the
    // document.
    std::lock_guard verrou(m_cache->Verrou);
    const auto identite = IdentiteDe(m_chemin);
    if (!identite || identite != m_cache->Lue) {
        // A file that cannot be read parses as empty, so reads return their defaults.
        m_cache->Document = DocumentIni::Analyser(LireContenu(m_chemin).value_or(std::string()));
        // An absent file, or one still recent, leaves Lue empty, so every read parses again until
        // the file has settled.
        m_cache->Lue = identite && !Recente(*identite) ? identite : std::nullopt;
    }
    return lecture(m_cache->Document);
}

std::string FichierIni::LireTexte(const std::string& section, const std::string& cle,
                                  const std::string& defaut) const {
    return Lire<std::optional<std::string>>(
               [&](const DocumentIni& document) { return document.Valeur(section, cle); })
        .value_or(defaut);
}

bool FichierIni::LireBooleen(const std::string& section, const std::string& cle,
                             bool defaut) const {
    // Goes through the integer reading: "2" and "-1" are true, and "yes" gives the default.
    return LireEntier(section, cle, defaut ? 1 : 0) != 0;
}

int FichierIni::LireEntier(const std::string& section, const std::string& cle, int defaut) const {
    const auto valeur = Lire<std::optional<std::string>>(
        [&](const DocumentIni& document) { return document.Valeur(section, cle); });
    if (!valeur) {
        return defaut;
    }
    // Blanks after the number are tolerated, as before it.
    auto texte = *valeur;
    // An all-blank value is erased to empty, because npos + 1 wraps to 0, and then gives the
    // default.
    texte.erase(texte.find_last_not_of(" \t") + 1);
    return EntierDecimal(texte).value_or(defaut);
}

std::vector<std::string> FichierIni::LireCles(const std::string& section) const {
    return Lire<std::vector<std::string>>(
        [&](const DocumentIni& document) { return document.Cles(section); });
}

std::vector<std::string> FichierIni::LireSections() const {
    return Lire<std::vector<std::string>>(
        [](const DocumentIni& document) { return document.Sections(); });
}

std::vector<SectionIni> FichierIni::LireTout() const {
    return Lire<std::vector<SectionIni>>(
        [](const DocumentIni& document) { return document.Tout(); });
}

std::optional<ErreurEcriture> FichierIni::EcrireTexte(const std::string& section,
                                                      const std::string& cle,
                                                      const std::string& valeur) {
    // A single entry goes through Ecrire, so one value costs a full read and rewrite of the file.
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

std::vector<std::string> FichierIni::LireLignesCles(const std::string& section) const {
    return Lire<std::vector<std::string>>(
        [&](const DocumentIni& document) { return document.LignesCles(section); });
}

std::optional<ErreurEcriture> FichierIni::RemplacerSection(const std::string& section,
                                                           const std::vector<std::string>& lignes) {
    return Modifier([&](DocumentIni& document) { document.RemplacerSection(section, lignes); });
}

std::optional<ErreurEcriture> FichierIni::EffacerSection(const std::string& section) {
    std::error_code erreur;
    // An absent file reads as empty and would then be created empty, since Modifier writes
    // whenever the file does not exist.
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
    // The document is parsed from disk rather than taken from the cache, so a change another
    // program made since the last read is preserved.
    auto document = DocumentIni::Analyser(*contenu);
    modification(document);
    const auto texte = document.Texte();
    // Replacing a file costs milliseconds on some file systems; settings
    // saved at every close mostly hold the values already there.
    std::error_code erreur;
    // Without the exists test, an absent file read as empty would compare equal with an empty
    // result and never be created.
    if (texte == *contenu && fs::exists(m_chemin, erreur)) {
        return std::nullopt;
    }
    const bool remplace = Remplacer(m_chemin, texte);
    {
        std::lock_guard verrou(m_cache->Verrou);
        // The cached identity is dropped whether or not the replacement succeeded, so the next
        // read parses whatever is on disk.
        m_cache->Lue.reset();
    }
    if (!remplace) {
        return ErreurEcriture(m_chemin);
    }
    return std::nullopt;
}
