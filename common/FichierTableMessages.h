#pragma once

#include "common/TableMessages.h"

#include <optional>
#include <string>

// Reads a language table (the English "Pairfind.eng" beside the
// executable). The file is UTF-8 text, one text a line:
//   <number>=<text>   a message, "4=Find duplicate or unique files"
//   <name>=<text>     a window text, named as for TexteFenetre
// In a text, "\n" is a line break and "\\" a backslash; nothing is trimmed.
// Empty lines and lines starting with "#" are ignored; CR LF or LF ends a
// line. A text the file does not hold stays the French one. nullopt when
// the file cannot be read or holds no text at all.
[[nodiscard]] std::optional<TableMessages> LireTableMessages(const std::string& chemin);

// The texts the file holds and nothing else, for checking a table against
// the French one.
[[nodiscard]] std::optional<TableMessages> LireTextesFichier(const std::string& chemin);
