#include "engine/DateDos.h"

int32_t DateDos(std::time_t instant) {
    // localtime_r reads the time zone once, where localtime looks at it again
    // on every call: a scan converts one date per file.
    std::tm moment{};
    if (::localtime_r(&instant, &moment) == nullptr) {
        moment = std::tm{};
    }
    const int annee = moment.tm_year + 1900;
    if (annee < 1980) {
        return static_cast<int32_t>((0u << 25) | (1u << 21) | (1u << 16));
    }
    if (annee > 2107) {
        return static_cast<int32_t>((127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) |
                                    (59u << 5) | 29u);
    }
    const auto date =
        static_cast<uint32_t>(((annee - 1980) << 9) | ((moment.tm_mon + 1) << 5) | moment.tm_mday);
    const auto heure =
        static_cast<uint32_t>((moment.tm_hour << 11) | (moment.tm_min << 5) | (moment.tm_sec / 2));
    return static_cast<int32_t>((date << 16) | heure);
}
