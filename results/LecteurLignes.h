#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The lines of a list file, read block by block so that a list of millions
// of lines, or a file of any size that is no list at all, is never held in
// memory at once. The text is UTF-8 after a UTF-8 byte-order mark, UTF-16
// (little- or big-endian) after a UTF-16 one, converted to UTF-8, and
// otherwise the bytes as they are (the system's 8-bit text is UTF-8, and
// names are native bytes). Lines end at CR, LF or CR LF; a line end at the
// very end of the file starts no further line.
//
// Only a regular file is read: a FIFO or a device would block the reader,
// and a folder reads as nothing.
class LecteurLignes {
  public:
    // No list line that names a file comes near this length (a path is at
    // most 4095 bytes): longer lines are cut to it and said to be cut.
    static constexpr std::size_t kLongueurMax = 64 * 1024;
    // What one read asks for.
    static constexpr std::size_t kTailleBloc = 64 * 1024;

    enum class Lecture { Fin, Ligne, LigneCoupee };

    explicit LecteurLignes(const std::string& chemin);
    ~LecteurLignes();
    LecteurLignes(const LecteurLignes&) = delete;
    LecteurLignes& operator=(const LecteurLignes&) = delete;

    // False when the file could not be opened as a regular file.
    [[nodiscard]] bool Ouvert() const { return m_descripteur >= 0; }
    // A read failed after the opening: the lines given so far are all there is.
    [[nodiscard]] bool EnErreur() const { return m_erreur; }

    // The next line, without its end.
    [[nodiscard]] Lecture Suivante(std::string& ligne);

    // The number of lines of the file for which `compte` holds (all lines
    // without one), for a progress bar's maximum; nullopt when the file
    // cannot be opened or read.
    [[nodiscard]] static std::optional<int32_t>
    Compter(const std::string& chemin,
            const std::function<bool(std::string_view)>& compte = nullptr);

  private:
    enum class Codage { Octets, Utf16Le, Utf16Be };

    [[nodiscard]] bool Remplir();
    [[nodiscard]] bool LireBloc(std::string& bloc);
    void DecoderUtf16(const std::string& bloc);

    int m_descripteur = -1;
    bool m_erreur = false;
    bool m_finFichier = false;
    Codage m_codage = Codage::Octets;
    // The text not yet handed out, from m_position.
    std::string m_texte;
    std::size_t m_position = 0;
    // A CR ended the last line: an LF right after it belongs to it.
    bool m_apresRetour = false;
    // UTF-16: a byte of an unfinished code unit, and a high surrogate
    // waiting for its pair, across blocks.
    std::string m_octetEnAttente;
    char16_t m_surrogatHaut = 0;
};
