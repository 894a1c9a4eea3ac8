#pragma once

#include <string>

// Opens a file or a folder with the desktop's default application, without
// waiting for it. False when the desktop gave no way to open it.
bool OuvrirAvecLeBureau(const std::string& chemin);

// The file:// address of a path, its bytes kept exactly: every byte that
// is not plainly safe in an address is percent-encoded, so a name that is
// not valid UTF-8, or holds '#', '%' or '?', still names the same file.
[[nodiscard]] std::string AdresseFichier(const std::string& chemin);
