#include "results/ComparaisonNoms.h"

#include <algorithm>

namespace {

unsigned char Majuscule(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet >= 'a' && octet <= 'z' ? static_cast<unsigned char>(octet - ('a' - 'A')) : octet;
}

} // namespace

int ComparerNoms(std::string_view a, std::string_view b) {
    const size_t commun = std::min(a.size(), b.size());
    for (size_t i = 0; i < commun; ++i) {
        const unsigned char x = Majuscule(a[i]);
        const unsigned char y = Majuscule(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
