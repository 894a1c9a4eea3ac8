#pragma once

#include "online/ReglagesEnLigne.h"
#include "online/RequetesEnLigne.h"

#include <string>

// Sends the user's feedback to the web server; true only when the server
// confirmed it. Any failure counts as not confirmed.
[[nodiscard]] bool EnvoyerAvis(const ReglagesEnLigne& reglages, const std::string& message,
                               const std::string& email, const IdentiteProgramme& identite);
