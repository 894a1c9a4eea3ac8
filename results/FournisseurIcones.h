#pragma once

#include <string_view>

// Gives the index of the small icon for a file type, known by its extension
// alone (".jpg", or "" for a name without extension). The window supplies
// one backed by the desktop's icon theme; without one every row gets 0. The
// file itself is never read.
class FournisseurIcones {
  public:
    virtual ~FournisseurIcones() = default;
    [[nodiscard]] virtual int IconePourExtension(std::string_view extension) = 0;
};
