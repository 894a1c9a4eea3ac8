#pragma once

#include <string_view>
#include <sys/types.h>

// openat() for a path of any length: a path the system refuses as too long
// in one call is opened folder by folder, each relative to the previous,
// so depth only costs time. `dossier` is AT_FDCWD or an open folder for a
// relative path. Returns the descriptor, or -1 with errno set.
[[nodiscard]] int OuvrirChemin(int dossier, std::string_view chemin, int drapeaux, mode_t mode = 0);
