#pragma once

#include "common/ErreurEcriture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DocumentIni;

struct EntreeIni {
    std::string cle;
    std::string valeur;

    bool operator==(const EntreeIni&) const = default;
};

struct SectionIni {
    std::string nom;
    std::vector<EntreeIni> entrees;

    bool operator==(const SectionIni&) const = default;
};

// An INI file read and written the way the program's settings and list
// files always have been:
// - a section starts with a line "[name]"; each following line is
//   "key=value"; a line starting with ";" is a comment;
// - section and key names match without regard to letter case; the first
//   section and the first key of a name are the ones read and written;
// - a missing file or key reads as the default; blanks around names and
//   before a value are ignored; a value is read up to 2047 characters;
// - a new key goes after the last line of its section, a new section at the
//   end of the file; lines are ended by CR LF; every other line of an
//   existing file is kept byte for byte (LF-only files are read too);
// - text is UTF-8, as the rest of the program.
// A file is parsed once and kept while it stays the same file with the same
// size and modification time: a change made by another program is seen at
// the next call, and a settings file of a million sections does not cost a
// parse per key. A write replaces the file in one step, so a failure never
// leaves half a file; a write that changes nothing leaves the file
// untouched. Replacing a file can cost milliseconds: many keys written at
// one moment go through Ecrire. Copies share what was parsed; calls may
// come from several threads.
class FichierIni {
  public:
    explicit FichierIni(std::string chemin);

    [[nodiscard]] const std::string& Chemin() const { return m_chemin; }

    [[nodiscard]] std::string LireTexte(const std::string& section, const std::string& cle,
                                        const std::string& defaut) const;
    // A decimal integer, any value but 0 being true; anything else gives the default.
    [[nodiscard]] bool LireBooleen(const std::string& section, const std::string& cle,
                                   bool defaut) const;
    // A decimal integer that fits 32 bits; anything else gives the default.
    [[nodiscard]] int LireEntier(const std::string& section, const std::string& cle,
                                 int defaut) const;
    // Key names of a section in file order.
    [[nodiscard]] std::vector<std::string> LireCles(const std::string& section) const;
    [[nodiscard]] std::vector<std::string> LireSections() const;
    // Every section with its keys and values, in file order, in one reading
    // (for files of thousands of keys).
    [[nodiscard]] std::vector<SectionIni> LireTout() const;

    // CR and LF inside a name or value are written as spaces: they would
    // otherwise break the file into other lines.
    [[nodiscard]] std::optional<ErreurEcriture>
    EcrireTexte(const std::string& section, const std::string& cle, const std::string& valeur);
    // "1" or "0".
    [[nodiscard]] std::optional<ErreurEcriture> EcrireBooleen(const std::string& section,
                                                              const std::string& cle, bool valeur);
    [[nodiscard]] std::optional<ErreurEcriture> EcrireEntier(const std::string& section,
                                                             const std::string& cle, int valeur);
    // The same result as EcrireTexte called for each entry in order, in one
    // writing of the file.
    [[nodiscard]] std::optional<ErreurEcriture> Ecrire(const std::vector<SectionIni>& sections);
    // DocumentIni::LignesCles and RemplacerSection on the file.
    [[nodiscard]] std::vector<std::string> LireLignesCles(const std::string& section) const;
    [[nodiscard]] std::optional<ErreurEcriture>
    RemplacerSection(const std::string& section, const std::vector<std::string>& lignes);
    // Removes every section of that name with all its lines; an absent file
    // stays absent.
    [[nodiscard]] std::optional<ErreurEcriture> EffacerSection(const std::string& section);

  private:
    [[nodiscard]] std::optional<ErreurEcriture>
    Modifier(const std::function<void(DocumentIni&)>& modification);
    // Runs `lecture` on the file as parsed now.
    template <class Resultat>
    Resultat Lire(const std::function<Resultat(const DocumentIni&)>& lecture) const;

  public:
    struct Cache;

  private:
    std::string m_chemin;
    std::shared_ptr<Cache> m_cache;
};
