#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A file opened for reading its raw bytes; closed when the object goes.
class FichierLu {
  public:
    explicit FichierLu(std::string_view chemin);
    ~FichierLu();
    FichierLu(const FichierLu&) = delete;
    FichierLu& operator=(const FichierLu&) = delete;

    [[nodiscard]] bool Ouvert() const { return m_descripteur >= 0; }

    // Up to `taille` bytes from `position`; fewer at the end of the file. A
    // read error ends the data like the end of the file does.
    [[nodiscard]] std::size_t Lire(uint64_t position, unsigned char* tampon, std::size_t taille);

  private:
    int m_descripteur = -1;
};
