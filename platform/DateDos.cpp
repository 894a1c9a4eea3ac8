#include "platform/DateDos.h"

#include <sys/stat.h>

namespace {

constexpr std::uint32_t kPremiereDate = (0u << 9) | (1u << 5) | 1u;      // 1980-01-01
constexpr std::uint32_t kDerniereDate = (127u << 9) | (12u << 5) | 31u;  // 2107-12-31
constexpr std::uint32_t kDerniereHeure = (23u << 11) | (59u << 5) | 29u; // 23:59:58

std::int32_t Empaqueter(std::uint32_t date, std::uint32_t heure) {
    return static_cast<std::int32_t>((date << 16) | heure);
}

} // namespace

std::int32_t DateDosDepuisInstant(std::time_t instant) {
    // localtime_r reads the time zone once, where localtime looks at it again
    // on every call: a scan converts one date per file.
    std::tm moment{};
    if (::localtime_r(&instant, &moment) == nullptr) {
        return Empaqueter(kPremiereDate, 0);
    }
    const int annee = moment.tm_year + 1900;
    if (annee < 1980) {
        return Empaqueter(kPremiereDate, 0);
    }
    if (annee > 2107) {
        return Empaqueter(kDerniereDate, kDerniereHeure);
    }
    const auto date = static_cast<std::uint32_t>(((annee - 1980) << 9) |
                                                 ((moment.tm_mon + 1) << 5) | moment.tm_mday);
    // A leap second (60) stays within the same two-second step as 58.
    const int secondes = moment.tm_sec > 59 ? 59 : moment.tm_sec;
    const auto heure =
        static_cast<std::uint32_t>((moment.tm_hour << 11) | (moment.tm_min << 5) | (secondes / 2));
    return Empaqueter(date, heure);
}

std::optional<std::int32_t> DateDosDuFichier(const std::string& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return DateDosDepuisInstant(etat.st_mtime);
}
