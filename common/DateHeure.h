#pragma once

#include <ctime>
#include <string>

// Writes a date and time with a format in the notation Qt uses for
// QLocale formats: d dd M MM yy yyyy (date), H HH (0-23), h hh (1-12 when
// the format holds AP or ap, else 0-23), m mm, s ss, z zzz (milliseconds,
// always 0 here), AP ap A a, t (time-zone abbreviation); text between single
// quotes is written as it stands ('' is a quote); every other character too.
[[nodiscard]] std::string FormaterDateHeure(const std::tm& moment, const std::string& format);

// Short date, one space, long time (ParametresRegionaux::Courants()); only
// the date when the time is exactly 00:00:00.
[[nodiscard]] std::string TexteDateHeure(const std::tm& moment);

// The local time of a moment; safe from any thread.
[[nodiscard]] std::tm HeureLocale(std::time_t instant);

// The current local time in the long time format: the prefix of a
// time-stamped report line ("14:05:09" for a French user).
[[nodiscard]] std::string Horodatage();
