/*
 * Keeps an INI text as blocks of lines, each line with its own ending, so Texte rebuilds unchanged
 * input byte for byte. Block 0 holds the lines before the first header and has no header; each
 * later block starts at a section header and carries its case-folded name. Reads parse each line
 * again with AnalyserLigneIni when needed. A lazily built index maps each folded section name to
 * its first block. Writes edit or insert single lines or append blocks, and Texte joins everything
 * back together.
 */
#include "common/DocumentIni.h"

#include "common/LigneIni.h"
#include "common/ReplierCasse.h"
#include "common/Utf8.h"

#include <unordered_map>
#include <utility>

namespace {

constexpr std::string_view kMarqueOrdre = "\xEF\xBB\xBF";
constexpr std::size_t kLongueurMaxValeur = 2047;

using Genre = LigneIni::Genre;

std::string Tronquer(std::string_view valeur) {
    std::size_t position = 0;
    // Counts characters, not bytes. Each step skips one encoded character, or one byte when
    // DecoderUtf8 reports length 0, so malformed input still advances. A value of "é" repeated
    // 3000 times keeps 2047 of them, which is 4094 bytes.
    for (std::size_t caracteres = 0; caracteres < kLongueurMaxValeur && position < valeur.size();
         ++caracteres) {
        const auto longueur = DecoderUtf8(valeur, position).longueur;
        position += longueur == 0 ? 1 : longueur;
    }
    return std::string(valeur.substr(0, position));
}

// A line break inside a name or value would split it into other lines.
std::string SurUneLigne(const std::string& texte) {
    std::string ligne = texte;
    for (char& c : ligne) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return ligne;
}

} // namespace

DocumentIni DocumentIni::Analyser(std::string_view contenu) {
    DocumentIni document;
    if (contenu.starts_with(kMarqueOrdre)) {
        document.m_marqueOrdre = kMarqueOrdre;
        contenu.remove_prefix(kMarqueOrdre.size());
    }
    // Lines are cut at LF only; a CR just before it becomes part of the ending, and a CR anywhere
    // else stays in the text.
    while (!contenu.empty()) {
        const auto saut = contenu.find('\n');
        Ligne ligne;
        if (saut == std::string_view::npos) {
            ligne.texte = contenu;
            // The last piece without an LF keeps an empty ending, so a file that does not end with
            // a line break is written back the same way.
            contenu = {};
        } else {
            const bool avecRetour = saut > 0 && contenu[saut - 1] == '\r';
            ligne.texte = contenu.substr(0, avecRetour ? saut - 1 : saut);
            ligne.fin = avecRetour ? "\r\n" : "\n";
            contenu.remove_prefix(saut + 1);
        }
        const auto analyse = AnalyserLigneIni(ligne.texte);
        if (analyse.genre == Genre::Section) {
            // A header line opens a new block. Every other line, comments and blank lines
            // included, joins the last block, which exists from the start as block 0.
            document.m_blocs.push_back(Bloc{std::move(ligne), ReplierCasse(analyse.nom), {}});
        } else {
            document.m_blocs.back().lignes.push_back(std::move(ligne));
        }
    }
    return document;
}

std::string DocumentIni::Texte() const {
    std::vector<const Ligne*> lignes;
    for (const auto& bloc : m_blocs) {
        if (bloc.entete) {
            lignes.push_back(&*bloc.entete);
        }
        for (const auto& ligne : bloc.lignes) {
            lignes.push_back(&ligne);
        }
    }
    std::string texte = m_marqueOrdre;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        texte += lignes[i]->texte;
        // A last line without end that got lines after it now needs one.
        const bool derniere = i + 1 == lignes.size();
        // For example, "a=1" without an ending followed by a new section is written as
        // "a=1\r\n[s]\r\n...", while the very last line keeps whatever ending it had.
        texte += lignes[i]->fin.empty() && !derniere ? "\r\n" : lignes[i]->fin;
    }
    return texte;
}

const DocumentIni::Bloc* DocumentIni::TrouverSection(const std::string& section) const {
    // The index is built once from block 1 onward, since block 0 has no header, and try_emplace
    // keeps the first block of a repeated name. EffacerSection clears m_indexe because erasing
    // shifts the positions stored here.
    if (!m_indexe) {
        m_index.clear();
        for (std::size_t i = 1; i < m_blocs.size(); ++i) {
            m_index.try_emplace(m_blocs[i].nomReplie, i);
        }
        m_indexe = true;
    }
    const auto trouve = m_index.find(ReplierCasse(RognerIni(section)));
    return trouve == m_index.end() ? nullptr : &m_blocs[trouve->second];
}

DocumentIni::Bloc* DocumentIni::TrouverSection(const std::string& section) {
    // Casting away const is well defined here, because this overload only runs on a non-const
    // object.
    return const_cast<Bloc*>(std::as_const(*this).TrouverSection(section));
}

std::optional<std::string> DocumentIni::Valeur(const std::string& section,
                                               const std::string& cle) const {
    const auto* bloc = TrouverSection(section);
    if (bloc == nullptr) {
        return std::nullopt;
    }
    // Only the first matching key line in the first section of that name counts; later duplicates
    // are ignored.
    const auto cleReplie = ReplierCasse(RognerIni(cle));
    for (const auto& ligne : bloc->lignes) {
        const auto analyse = AnalyserLigneIni(ligne.texte);
        if (analyse.genre == Genre::Cle && ReplierCasse(analyse.nom) == cleReplie) {
            return Tronquer(analyse.valeur);
        }
    }
    return std::nullopt;
}

std::vector<std::string> DocumentIni::Cles(const std::string& section) const {
    std::vector<std::string> cles;
    if (const auto* bloc = TrouverSection(section)) {
        for (const auto& ligne : bloc->lignes) {
            const auto analyse = AnalyserLigneIni(ligne.texte);
            if (analyse.genre == Genre::Cle) {
                // Names come back as written in the file, duplicates included.
                cles.emplace_back(analyse.nom);
            }
        }
    }
    return cles;
}

std::vector<std::string> DocumentIni::Sections() const {
    std::vector<std::string> sections;
    for (std::size_t i = 1; i < m_blocs.size(); ++i) {
        // entete is set for every block after block 0, since Analyser, Ecrire and RemplacerSection
        // all create later blocks with a header.
        sections.emplace_back(AnalyserLigneIni(m_blocs[i].entete->texte).nom);
    }
    return sections;
}

std::vector<SectionIni> DocumentIni::Tout() const {
    std::vector<SectionIni> sections;
    for (std::size_t i = 1; i < m_blocs.size(); ++i) {
        SectionIni section{std::string(AnalyserLigneIni(m_blocs[i].entete->texte).nom), {}};
        for (const auto& ligne : m_blocs[i].lignes) {
            const auto analyse = AnalyserLigneIni(ligne.texte);
            if (analyse.genre == Genre::Cle) {
                section.entrees.push_back({std::string(analyse.nom), Tronquer(analyse.valeur)});
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

void DocumentIni::Ecrire(const SectionIni& section) {
    const auto nom = SurUneLigne(section.nom);
    // TrouverSection has just built the index, so the new block's position can be added to it
    // directly.
    auto* bloc = TrouverSection(nom);
    if (bloc == nullptr) {
        bloc = &m_blocs.emplace_back(
            Bloc{Ligne{"[" + nom + "]", "\r\n"}, ReplierCasse(RognerIni(nom)), {}});
        m_index.try_emplace(bloc->nomReplie, m_blocs.size() - 1);
    }
    auto& lignes = bloc->lignes;
    // Where each key already stands (the first line of each name) ...
    std::unordered_map<std::string, std::size_t> positions;
    std::size_t insertion = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const auto analyse = AnalyserLigneIni(lignes[i].texte);
        if (analyse.genre == Genre::Cle) {
            positions.try_emplace(ReplierCasse(analyse.nom), i);
        }
        // insertion ends just past the last line that is not blank, so trailing blank lines stay
        // after new keys: the lines "a=1" and "" give insertion 1.
        if (analyse.genre != Genre::Vide) {
            insertion = i + 1;
        }
    }
    // ... and new keys after the last line of the section that is not blank.
    for (const auto& entree : section.entrees) {
        const auto cle = SurUneLigne(entree.cle);
        const auto valeur = SurUneLigne(entree.valeur);
        // Key lines are never blank, so every insertion lands at or after each recorded position,
        // and stored positions stay valid. A name repeated in the same call finds the line
        // inserted for it earlier and overwrites its value.
        const auto [position, nouvelle] =
            positions.try_emplace(ReplierCasse(RognerIni(cle)), insertion);
        if (nouvelle) {
            lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(insertion),
                          Ligne{cle + "=" + valeur, "\r\n"});
            ++insertion;
        } else {
            auto& ligne = lignes[position->second];
            // The name is kept as AnalyserLigneIni reads it from the existing line, not as the
            // caller spelled it.
            ligne.texte = std::string(AnalyserLigneIni(ligne.texte).nom) + "=" + valeur;
        }
    }
}

void DocumentIni::EffacerSection(const std::string& section) {
    const auto nomReplie = ReplierCasse(RognerIni(section));
    std::erase_if(m_blocs, [&](const Bloc& bloc) {
        // The entete test keeps block 0, the lines before any section, out of every match.
        return bloc.entete.has_value() && bloc.nomReplie == nomReplie;
    });
    m_indexe = false;
}

std::vector<std::string> DocumentIni::LignesCles(const std::string& section) const {
    std::vector<std::string> lignes;
    if (const auto* bloc = TrouverSection(section)) {
        for (const auto& ligne : bloc->lignes) {
            if (AnalyserLigneIni(ligne.texte).genre == Genre::Cle) {
                lignes.push_back(ligne.texte);
            }
        }
    }
    return lignes;
}

void DocumentIni::RemplacerSection(const std::string& section,
                                   const std::vector<std::string>& lignes) {
    EffacerSection(section);
    const auto nom = SurUneLigne(section);
    // The new block is not added to the index; the reset in EffacerSection makes the next search
    // rebuild the index, this block included.
    Bloc bloc{Ligne{"[" + nom + "]", "\r\n"}, ReplierCasse(RognerIni(nom)), {}};
    for (const auto& ligne : lignes) {
        bloc.lignes.push_back(Ligne{SurUneLigne(ligne), "\r\n"});
    }
    m_blocs.push_back(std::move(bloc));
}
