#pragma once

#include <cstdint>
#include <string>

// How a listed file stands on disk compared with its file record.
enum class ConstatFichier {
    Absent,   // nothing at that path any more
    Inchange, // a regular file (not a link) of the recorded size and modification time
    Modifie,  // something else is there now: the file changed since the search
};

// The time is compared as the records keep it: a DOS date-time.
[[nodiscard]] ConstatFichier ConstaterFichier(const std::string& chemin, uint64_t taille,
                                              int32_t dateDos);
