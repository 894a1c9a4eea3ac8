#pragma once

// Whether the user's locale is French as used in France: the first set of
// LC_ALL, LC_MESSAGES and LANG begins with "fr_FR". Any other French
// (fr_CA, fr_BE...) is not.
[[nodiscard]] bool LangueUtilisateurFrancaise();
