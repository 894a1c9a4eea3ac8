#pragma once

#include <cstdint>
#include <string_view>

// Names and folders as the list sorts them: the letters a to z count as A
// to Z, every other byte by its code. Negative, zero or positive.
[[nodiscard]] int ComparerNoms(std::string_view a, std::string_view b);

// A name ready for sorting many: its first 16 bytes, folded as ComparerNoms
// sees them, packed into two numbers that compare in the same order, so a
// sort reads the text itself only when two names share those 16 bytes.
// (A name never holds a NUL byte, so the zero padding of a short name sorts
// it before any longer name with the same start.)
struct CleNom {
    explicit CleNom(std::string_view texte);

    uint64_t Debut[2] = {0, 0};
    std::string_view Texte;
};

[[nodiscard]] int ComparerCles(const CleNom& a, const CleNom& b);
