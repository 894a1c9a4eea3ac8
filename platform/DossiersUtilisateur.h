#pragma once

#include <string>

// The user's folders, as the freedesktop.org base-directory rules give
// them. None ends with "/". A relative XDG value is invalid and ignored.

// HOME, else the home folder of the user's account.
[[nodiscard]] std::string DossierPersonnel();
// $XDG_DATA_HOME, else ~/.local/share.
[[nodiscard]] std::string DossierDonneesUtilisateur();
// $XDG_CONFIG_HOME, else ~/.config.
[[nodiscard]] std::string DossierConfigurationUtilisateur();
