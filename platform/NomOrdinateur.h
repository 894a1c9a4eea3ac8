#pragma once

#include <string>

// The host name when it has at most 15 characters, else empty (also when
// it cannot be read).
[[nodiscard]] std::string NomOrdinateur();
