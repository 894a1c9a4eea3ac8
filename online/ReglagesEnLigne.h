#pragma once

#include "platform/ClientHttp.h"

#include <string>

class FichierIni;

// Where the online services are reached, and how long a request may take:
// the section [Internet] of Option.ini (its "Contact" is also the About
// box's). The servers are base addresses with
// their scheme ("https://maj.example.org"); the paths are the program's own.
// The defaults name the project's placeholder hosts: a copy that should
// reach real servers gets them from its settings, as it gets the
// publisher's public key (64 hexadecimal digits; while it is empty no
// update can be installed).
struct ReglagesEnLigne {
    std::string ServeurMiseAJour;
    std::string ServeurSecours;
    std::string ServeurWeb;
    std::string AdresseContact;
    std::string ClePublique;
    // Update check, feedback and problem reports.
    DelaisHttp DelaisRequete;
    // Each file of an update.
    DelaisHttp DelaisTelechargement;
};

inline constexpr const char* kSectionEnLigne = "Internet";

[[nodiscard]] ReglagesEnLigne LireReglagesEnLigne(const FichierIni& options);
