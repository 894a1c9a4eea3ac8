// The language table file on any bytes.
#include "common/FichierTableMessages.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // There is one file per process, since the pid is in the name, and each input rewrites it.
    static const std::string chemin = "/tmp/pairfind-fuzz-" + std::to_string(::getpid()) + ".eng";
    std::ofstream(chemin, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    // Message and TexteFenetre are only queried when the table was parsed, while LireTextesFichier
    // reads the file in every case.
    if (const auto table = LireTableMessages(chemin)) {
        static_cast<void>(table->Message(4));
        static_cast<void>(table->TexteFenetre("Lang0"));
    }
    static_cast<void>(LireTextesFichier(chemin));
    return 0;
}
