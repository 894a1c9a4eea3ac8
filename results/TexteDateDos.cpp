/*
 * Unpacks the DOS date and time fields into a std::tm and formats it with TexteDateHeure.
 */
#include "results/TexteDateDos.h"

#include "common/DateHeure.h"

std::tm DepuisDateDos(int32_t dateDos) {
    const auto valeur = static_cast<uint32_t>(dateDos);
    const uint32_t date = valeur >> 16;
    const uint32_t heure = valeur & 0xFFFFu;
    std::tm moment{};
    // Years count from 1980 and tm_year from 1900, hence +80: a year field of 44 gives 124.
    // Seconds are stored halved, so 15 gives 30.
    moment.tm_year = static_cast<int>((date >> 9) & 0x7Fu) + 80;
    moment.tm_mon = static_cast<int>((date >> 5) & 0x0Fu) - 1;
    moment.tm_mday = static_cast<int>(date & 0x1Fu);
    moment.tm_hour = static_cast<int>((heure >> 11) & 0x1Fu);
    moment.tm_min = static_cast<int>((heure >> 5) & 0x3Fu);
    moment.tm_sec = static_cast<int>(heure & 0x1Fu) * 2;
    moment.tm_isdst = -1;
    return moment;
}

std::string TexteDateDos(int32_t dateDos) {
    return TexteDateHeure(DepuisDateDos(dateDos));
}
