#pragma once

#include <string>

// Percent-encoding of request URLs: each byte of a character below U+0021 or
// above U+007F, and each of * < > # % { } | \ ^ [ ] + " `, is written as "%"
// and two upper-case hexadecimal digits; everything else, ? & = / : included,
// is sent unchanged. "Français" travels as "Fran%C3%A7ais".
[[nodiscard]] std::string EncoderUrl(const std::string& texte);

// The same for one value of a query, which also encodes & and = so that a
// value holding them arrives whole. A query built from values encoded this
// way must not be passed through EncoderUrl again.
[[nodiscard]] std::string EncoderValeurUrl(const std::string& valeur);
