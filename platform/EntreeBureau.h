#pragma once

#include <string>

// The folder context-menu command of the desktop: a desktop entry that
// offers the program on folders (MimeType=inode/directory) and passes the
// clicked folder as its argument. `commande` is the command's text in one
// interface language (message 4 of that language); the entry's file name is
// derived from it, so each language has its own entry. The command is
// registered exactly when its file exists.

// $XDG_DATA_HOME/applications/, else ~/.local/share/applications/.
[[nodiscard]] std::string DossierApplications();
// "pairfind-" + the command's words in lower-case ASCII joined by "-" +
// ".desktop": "pairfind-find-duplicate-or-unique-files.desktop".
[[nodiscard]] std::string NomEntreeBureau(const std::string& commande);
[[nodiscard]] std::string CheminEntreeBureau(const std::string& commande);

[[nodiscard]] bool EntreeBureauExiste(const std::string& commande);
// false when the folder or the file cannot be written.
[[nodiscard]] bool CreerEntreeBureau(const std::string& commande, const std::string& executable);
// A failure is not reported: the entry is simply still there.
void SupprimerEntreeBureau(const std::string& commande);
