/*
 * Lower-cases each valid UTF-8 character of a text. ASCII letters move by a fixed shift; other
 * characters go through the wchar_t case facet of the C.UTF-8 locale.
 */
#include "common/ReplierCasse.h"

#include "common/Utf8.h"

#include <locale>
#include <stdexcept>

namespace {

// Independent of the user's locale, so that a settings file reads the same
// for everybody.
const std::ctype<wchar_t>* FacetteUnicode() {
    // Built once. Where the system lacks that locale its constructor throws, and characters above
    // ASCII are then kept unchanged.
    static const std::ctype<wchar_t>* facette = []() -> const std::ctype<wchar_t>* {
        try {
            static const std::locale unicode("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(unicode);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return facette;
}

char32_t Minuscule(char32_t code) {
    if (code < 0x80) {
        return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    }
    const auto* facette = FacetteUnicode();
    return facette != nullptr ? static_cast<char32_t>(facette->tolower(static_cast<wchar_t>(code)))
                              : code;
}

} // namespace

std::string ReplierCasse(std::string_view texte) {
    return TransformerUtf8(texte, Minuscule);
}
