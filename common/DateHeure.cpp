/*
 * Turns a std::tm into text by walking a QLocale-style format from left to right. Quoted runs are
 * copied as they stand, and other non-letter characters are copied too. Each run of a pattern
 * letter goes to EcrireJeton, which consumes part or all of the run and calls strftime for names.
 * Whether h means a 12-hour clock is decided once for the whole format, before the walk.
 * TexteDateHeure and Horodatage take their formats from ParametresRegionaux::Courants(), and
 * HeureLocale serializes std::localtime.
 */
#include "common/DateHeure.h"

#include "common/ParametresRegionaux.h"

#include <mutex>

namespace {

// Only the last two decimal digits are kept, each from its own division: 7 gives "07" and 2024
// gives "24".
std::string DeuxChiffres(int valeur) {
    return std::string(1, static_cast<char>('0' + valeur / 10 % 10)) +
           static_cast<char>('0' + valeur % 10);
}

// Callers pass at most 2 here, so a single letter writes the number unpadded (5 gives "5") and two
// letters pad it to two digits.
std::string Chiffres(int valeur, std::size_t longueur) {
    if (longueur >= 2) {
        return DeuxChiffres(valeur);
    }
    return std::to_string(valeur);
}

// Counts the copies of the letter at debut that follow in a row, debut included: in "yyyyMM" from
// 0 it gives 4.
std::size_t LongueurRepetition(const std::string& format, std::size_t debut) {
    std::size_t fin = debut;
    while (fin < format.size() && format[fin] == format[debut]) {
        ++fin;
    }
    return fin - debut;
}

// Outside quoted text only.
bool AvecAmPm(const std::string& format) {
    // Each quote flips the state, so '' leaves it unchanged and an unclosed quote hides every
    // later letter; one A or a outside quotes switches h to 12-hour for the whole format.
    bool entreGuillemets = false;
    for (char c : format) {
        if (c == '\'') {
            entreGuillemets = !entreGuillemets;
        } else if (!entreGuillemets && (c == 'A' || c == 'a')) {
            return true;
        }
    }
    return false;
}

// 0 and 12 both give 12, 13 gives 1 and 23 gives 11.
int Heure12(int heure) {
    const int reste = heure % 12;
    return reste == 0 ? 12 : reste;
}

// A strftime field: names of days and months in the process's locale.
std::string ChampStrftime(const std::tm& moment, const char* champ) {
    char tampon[128];
    // strftime returns 0 when the text does not fit in 128 bytes, which yields an empty string.
    const auto taille = std::strftime(tampon, sizeof tampon, champ, &moment);
    return std::string(tampon, taille);
}

// One run of the same letter at `position`; advances past what it consumed.
std::string EcrireJeton(const std::tm& moment, const std::string& format, std::size_t& position,
                        bool amPm) {
    const char lettre = format[position];
    // A run may be longer than the token takes; what is left stays at position and is read as a
    // new run on the next call.
    const auto longueur = LongueurRepetition(format, position);
    // prendre advances position by n and hands n back, so the consumed length also chooses the
    // output: for dddd, 4 selects the full day name.
    auto prendre = [&](std::size_t n) {
        position += n;
        return n;
    };
    switch (lettre) {
    case 'd':
        // ddd and dddd name the day, d and dd number it.
        if (longueur >= 3) {
            // Runs beyond four letters are split: ddddd writes the full day name, then the next
            // call writes d as the unpadded day number.
            return ChampStrftime(moment,
                                 prendre(std::min<std::size_t>(longueur, 4)) == 3 ? "%a" : "%A");
        }
        return Chiffres(moment.tm_mday, prendre(longueur));
    case 'M':
        // MMM and MMMM name the month (as in "d MMM yyyy", the C locale's short date).
        if (longueur >= 3) {
            return ChampStrftime(moment,
                                 prendre(std::min<std::size_t>(longueur, 4)) == 3 ? "%b" : "%B");
        }
        // tm_mon counts from 0, so March (2) is written as 3 or 03.
        return Chiffres(moment.tm_mon + 1, prendre(longueur));
    case 'y':
        if (longueur >= 4) {
            prendre(4);
            // yyyy and any longer run take exactly four letters, so yyyyy writes the year followed
            // by two more digits.
            return std::to_string(moment.tm_year + 1900);
        }
        // yyy takes yy and leaves one y, which again writes two digits: 2024 with yyy gives
        // "2424".
        prendre(std::min<std::size_t>(longueur, 2));
        return DeuxChiffres((moment.tm_year + 1900) % 100);
    case 'H':
        return Chiffres(moment.tm_hour, prendre(std::min<std::size_t>(longueur, 2)));
    case 'h':
        // When the format has no A or a, h behaves as H.
        return Chiffres(amPm ? Heure12(moment.tm_hour) : moment.tm_hour,
                        prendre(std::min<std::size_t>(longueur, 2)));
    case 'm':
        return Chiffres(moment.tm_min, prendre(std::min<std::size_t>(longueur, 2)));
    case 's':
        return Chiffres(moment.tm_sec, prendre(std::min<std::size_t>(longueur, 2)));
    case 'z':
        // std::tm holds no milliseconds, so z writes "0" and zzz "000"; zz is read as two single z
        // runs, giving "00".
        return std::string(prendre(longueur >= 3 ? 3 : 1), '0');
    case 't':
        prendre(1);
        return ChampStrftime(moment, "%Z");
    default:
        break;
    }
    // A, a, AP, ap.
    const bool majuscules = lettre == 'A';
    // Only A and a reach this point. A following P or p of the same case is taken with it, so AP
    // and A both write AM or PM; in Ap only the A is taken and the p is then copied as plain text.
    prendre(position + 1 < format.size() && format[position + 1] == (majuscules ? 'P' : 'p') ? 2
                                                                                             : 1);
    // Hours 0 to 11 count as morning: 12:30 gives PM and 00:30 gives AM.
    const bool matin = moment.tm_hour < 12;
    if (majuscules) {
        return matin ? "AM" : "PM";
    }
    return matin ? "am" : "pm";
}

// Must list exactly the letters EcrireJeton handles; a letter listed here but absent from its
// switch would be written as AM or PM.
bool EstJeton(char c) {
    return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's' ||
           c == 'z' || c == 't' || c == 'A' || c == 'a';
}

} // namespace

std::string FormaterDateHeure(const std::tm& moment, const std::string& format) {
    const bool amPm = AvecAmPm(format);
    std::string texte;
    std::size_t position = 0;
    while (position < format.size()) {
        const char c = format[position];
        if (c == '\'') {
            const auto fin = format.find('\'', position + 1);
            // '' stands for one quote. Otherwise the text up to the next quote is copied, and an
            // unclosed quote copies the rest of the format; position then passes the end, which
            // stops the loop. For example, "HH'h'mm" at 14:05 gives "14h05".
            if (fin == position + 1) {
                texte += '\'';
                position += 2;
                continue;
            }
            const auto finTexte = fin == std::string::npos ? format.size() : fin;
            texte += format.substr(position + 1, finTexte - position - 1);
            position = finTexte + 1;
        } else if (EstJeton(c)) {
            texte += EcrireJeton(moment, format, position, amPm);
        } else {
            texte += c;
            ++position;
        }
    }
    return texte;
}

std::string TexteDateHeure(const std::tm& moment) {
    const auto& parametres = ParametresRegionaux::Courants();
    std::string texte = FormaterDateHeure(moment, parametres.formatDateCourte);
    // A moment of exactly 00:00:00 is taken as a date alone.
    if (moment.tm_hour != 0 || moment.tm_min != 0 || moment.tm_sec != 0) {
        texte += ' ' + FormaterDateHeure(moment, parametres.formatHeureLongue);
    }
    return texte;
}

std::tm HeureLocale(std::time_t instant) {
    // std::localtime shares one buffer between threads.
    static std::mutex verrou;
    // The lock is held until the result is copied out, because another thread's call could
    // overwrite the shared struct.
    const std::lock_guard garde(verrou);
    const std::tm* local = std::localtime(&instant);
    // A failed conversion gives a std::tm with every field zero.
    return local != nullptr ? *local : std::tm{};
}

std::string Horodatage() {
    return FormaterDateHeure(HeureLocale(std::time(nullptr)),
                             ParametresRegionaux::Courants().formatHeureLongue);
}
