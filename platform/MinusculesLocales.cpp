/*
 * Lower-cases names for comparison, with ASCII done byte by byte and everything else decoded as
 * UTF-8 and mapped through a locale built once from the user's LC_CTYPE settings. The process's
 * own locale is never changed or consulted.
 */
#include "platform/MinusculesLocales.h"

#include "common/Utf8.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

namespace {

bool EstUtf8(locale_t locale) {
    const char* jeu = ::nl_langinfo_l(CODESET, locale);
    return jeu != nullptr && std::strcmp(jeu, "UTF-8") == 0;
}

locale_t LocaleUtilisateur() {
    // A function-local static is initialised only once even with concurrent first calls. It is
    // never freed, and every call shares it.
    static const locale_t locale = [] {
        // The "" name takes the user's LC_CTYPE from the environment. A locale that is not UTF-8,
        // such as C, is dropped for C.UTF-8, so code points can be passed to towlower_l.
        locale_t utilisateur = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (utilisateur != static_cast<locale_t>(nullptr) && EstUtf8(utilisateur)) {
            return utilisateur;
        }
        if (utilisateur != static_cast<locale_t>(nullptr)) {
            ::freelocale(utilisateur);
        }
        // Null when C.UTF-8 is unavailable too; non-ASCII characters are then kept unchanged.
        return ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

bool EstAscii(std::string_view texte) {
    return std::all_of(texte.begin(), texte.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most names are plain ASCII: pairing by name lower-cases one per file and
// one per candidate, so these skip the decoding.
std::string MinusculesAscii(std::string_view texte) {
    std::string resultat(texte);
    for (char& c : resultat) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
    return resultat;
}

} // namespace

std::string MinusculesLocales(std::string_view texte) {
    // Pure ASCII needs neither decoding nor the locale.
    if (EstAscii(texte)) {
        return MinusculesAscii(texte);
    }
    const locale_t locale = LocaleUtilisateur();
    return TransformerUtf8(texte, [locale](char32_t code) -> char32_t {
        if (code < 0x80) {
            // ASCII letters are mapped by hand, so they lower-case the same way in every locale.
            return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
        }
        if (locale == static_cast<locale_t>(nullptr)) {
            return code;
        }
        return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(code), locale));
    });
}
