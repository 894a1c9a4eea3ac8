/*
 * Reads a regular file line by line in blocks. The first block decides the encoding: a UTF-8 byte
 * order mark is dropped, a UTF-16 mark in either byte order makes every block convert to UTF-8,
 * and without a mark the bytes are taken as they are. An odd byte or an unpaired high surrogate
 * carries over to the next block. Suivante cuts lines at CR, LF or CR LF, even across blocks, and
 * keeps at most kLongueurMax bytes of a line while consuming all of it.
 */
#include "results/LecteurLignes.h"

#include "common/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OuvrirFichierOrdinaire(const std::string& chemin) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the flag is
    // taken off again once the file is known to be a regular one.
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descripteur < 0)
        return -1;
    struct stat attributs {};
    const int options = ::fcntl(descripteur, F_GETFL);
    // Anything but a regular file, such as a folder, device or FIFO, is refused, and the
    // descriptor is closed on every refusal.
    if (::fstat(descripteur, &attributs) != 0 || !S_ISREG(attributs.st_mode) || options < 0 ||
        ::fcntl(descripteur, F_SETFL, options & ~O_NONBLOCK) != 0) {
        ::close(descripteur);
        return -1;
    }
    return descripteur;
}

bool EstSurrogatHaut(char16_t unite) {
    return unite >= 0xD800 && unite <= 0xDBFF;
}

bool EstSurrogatBas(char16_t unite) {
    return unite >= 0xDC00 && unite <= 0xDFFF;
}

// A lone surrogate keeps its value in the generalised UTF-8 form (three
// bytes ED A0..BF xx): invalid UTF-8 that names no other file.
void AjouterUnite(char32_t code, std::string& sortie) {
    if (code >= 0xD800 && code <= 0xDFFF) {
        // For 0xD800: 0xE0 | 0xD = 0xED, 0x80 | 0x20 = 0xA0 and 0x80 | 0 = 0x80, giving ED A0 80.
        sortie += static_cast<char>(0xE0 | (code >> 12));
        sortie += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (code & 0x3F));
        return;
    }
    AjouterUtf8(code, sortie);
}

} // namespace

LecteurLignes::LecteurLignes(const std::string& chemin)
    : m_descripteur(OuvrirFichierOrdinaire(chemin)) {
    if (m_descripteur < 0)
        return;
    std::string debut;
    if (!LireBloc(debut))
        return;
    const auto commence = [&](std::string_view marque) { return debut.starts_with(marque); };
    if (commence("\xEF\xBB\xBF")) {
        m_texte = debut.substr(3);
    } else if (commence("\xFF\xFE")) {
        m_codage = Codage::Utf16Le;
        DecoderUtf16(debut.substr(2));
    } else if (commence("\xFE\xFF")) {
        m_codage = Codage::Utf16Be;
        DecoderUtf16(debut.substr(2));
    } else {
        m_texte = std::move(debut);
    }
}

LecteurLignes::~LecteurLignes() {
    if (m_descripteur >= 0)
        ::close(m_descripteur);
}

bool LecteurLignes::LireBloc(std::string& bloc) {
    bloc.resize(kTailleBloc);
    for (;;) {
        const ssize_t lus = ::read(m_descripteur, bloc.data(), bloc.size());
        // An interrupted read is retried; any other error is recorded, and an error or a zero-byte
        // read ends the file for good.
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0)
            m_erreur = true;
        if (lus <= 0) {
            m_finFichier = true;
            bloc.clear();
            return false;
        }
        bloc.resize(static_cast<std::size_t>(lus));
        return true;
    }
}

bool LecteurLignes::Remplir() {
    m_texte.clear();
    m_position = 0;
    if (m_descripteur < 0 || m_finFichier)
        return false;
    std::string bloc;
    // The loop is needed because a UTF-16 block can yield no text, as with a lone byte or a high
    // surrogate waiting for its pair.
    while (m_texte.empty()) {
        if (!LireBloc(bloc)) {
            // A high surrogate left alone at the very end.
            if (m_surrogatHaut != 0) {
                AjouterUnite(m_surrogatHaut, m_texte);
                m_surrogatHaut = 0;
            }
            return !m_texte.empty();
        }
        if (m_codage == Codage::Octets)
            m_texte.swap(bloc);
        else
            DecoderUtf16(bloc);
    }
    return true;
}

void LecteurLignes::DecoderUtf16(const std::string& bloc) {
    std::string octets = std::move(m_octetEnAttente);
    octets += bloc;
    // Only whole two-byte units are decoded: with 5 bytes, fin is 4 and the fifth byte waits in
    // m_octetEnAttente for the next block.
    const std::size_t fin = octets.size() - octets.size() % 2;
    m_octetEnAttente = octets.substr(fin);
    for (std::size_t i = 0; i < fin; i += 2) {
        const auto premier = static_cast<unsigned char>(octets[i]);
        const auto second = static_cast<unsigned char>(octets[i + 1]);
        const auto unite = static_cast<char16_t>(
            m_codage == Codage::Utf16Le ? premier | (second << 8) : (premier << 8) | second);
        // A pending high surrogate joins a low one into one code point, as in D83D DE00, which
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Otherwise the high surrogate is written
        // alone and the current unit is handled on its own.
        if (m_surrogatHaut != 0) {
            const char16_t haut = m_surrogatHaut;
            m_surrogatHaut = 0;
            if (EstSurrogatBas(unite)) {
                AjouterUnite(0x10000 + ((char32_t{haut} - 0xD800) << 10) + (unite - 0xDC00),
                             m_texte);
                continue;
            }
            AjouterUnite(haut, m_texte);
        }
        if (EstSurrogatHaut(unite))
            m_surrogatHaut = unite;
        else
            AjouterUnite(unite, m_texte);
    }
}

LecteurLignes::Lecture LecteurLignes::Suivante(std::string& ligne) {
    ligne.clear();
    bool commencee = false;
    bool coupee = false;
    for (;;) {
        if (m_position == m_texte.size() && !Remplir())
            break;
        // A CR ended the previous line; an LF right after it, even at the start of a new block,
        // belongs to the same break and is skipped.
        if (m_apresRetour) {
            m_apresRetour = false;
            if (m_texte[m_position] == '\n') {
                ++m_position;
                continue;
            }
        }
        commencee = true;
        std::size_t fin = m_position;
        while (fin < m_texte.size() && m_texte[fin] != '\r' && m_texte[fin] != '\n')
            ++fin;
        // ligne never grows past kLongueurMax, so place cannot wrap around; the excess is dropped
        // but the scan still goes on to the line's end.
        const std::size_t place = kLongueurMax - ligne.size();
        const std::size_t longueur = fin - m_position;
        ligne.append(m_texte, m_position, std::min(longueur, place));
        coupee = coupee || longueur > place;
        // There is no break yet in this block, so the line goes on in the next one.
        if (fin == m_texte.size()) {
            m_position = fin;
            continue;
        }
        m_apresRetour = m_texte[fin] == '\r';
        m_position = fin + 1;
        return coupee ? Lecture::LigneCoupee : Lecture::Ligne;
    }
    // A last line without a terminator is still returned; Fin comes only from a call that read
    // nothing.
    if (!commencee)
        return Lecture::Fin;
    return coupee ? Lecture::LigneCoupee : Lecture::Ligne;
}

std::optional<int32_t> LecteurLignes::Compter(const std::string& chemin,
                                              const std::function<bool(std::string_view)>& compte) {
    LecteurLignes lecteur(chemin);
    if (!lecteur.Ouvert())
        return std::nullopt;
    int32_t nombre = 0;
    std::string ligne;
    // Reading goes on to the end even after the count stops at INT32_MAX, so a read error anywhere
    // still gives no result.
    while (lecteur.Suivante(ligne) != Lecture::Fin)
        if (nombre < INT32_MAX && (!compte || compte(ligne)))
            ++nombre;
    if (lecteur.EnErreur())
        return std::nullopt;
    return nombre;
}
