#pragma once

#include <optional>
#include <string>

// The folder context-menu command of the English interface (its message 4),
// which the uninstaller removes even when the English table is absent.
inline constexpr const char* kCommandeAnglaise = "Find duplicate or unique files";

// The stored choice [Interface] "Langue" of Option.ini: exactly "&English"
// chooses English, "" follows the user's locale (English unless it is
// French as used in France), any other value chooses French.
[[nodiscard]] bool AnglaisChoisi(const std::string& dossierReglages);

// The English table beside the executable: its path followed by ".eng",
// else ".en", the name matched without regard to letter case.
[[nodiscard]] std::optional<std::string> TrouverFichierAnglais(const std::string& cheminExecutable);

// Makes the English table the current one; false, and French stays, when
// it is missing or unreadable. Called before any window exists.
[[nodiscard]] bool ChargerLangueAnglaise(const std::string& cheminExecutable);
