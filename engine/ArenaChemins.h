#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Keeps the names and folders of a result packed one after another in large
// blocks: a million names cost their bytes and a few block headers, not a
// million heap strings. A stored text never moves until Vider. One appending thread; the
// views it returns may be read from any thread once published.
class ArenaChemins {
  public:
    ArenaChemins() = default;
    ArenaChemins(const ArenaChemins&) = delete;
    ArenaChemins& operator=(const ArenaChemins&) = delete;

    // A lasting copy of `texte`.
    [[nodiscard]] std::string_view Ajouter(std::string_view texte);

    void Vider();

  private:
    static constexpr std::size_t TailleBloc = 256 * 1024;

    std::vector<std::unique_ptr<char[]>> m_blocs;
    char* m_libre = nullptr;
    std::size_t m_resteBloc = 0;
};
