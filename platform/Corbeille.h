#pragma once

#include <string>

// Sends one file to the desktop's trash (the freedesktop.org trash
// layout), from where the file manager can restore it: the user's
// trash for files on the home's file system, the mount's own trash for files
// elsewhere. False when the file could not be trashed; it is then left
// where it was.
[[nodiscard]] bool EnvoyerALaCorbeille(const std::string& chemin);
