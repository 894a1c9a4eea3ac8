#include "engine/ArenaChemins.h"

#include <cstring>

std::string_view ArenaChemins::Ajouter(std::string_view texte) {
    const std::size_t taille = texte.size();
    char* place = nullptr;
    if (taille > TailleBloc / 4) {
        // A rare very long text gets a block of its own, so that the current
        // block keeps its free room.
        m_blocs.push_back(std::make_unique_for_overwrite<char[]>(taille));
        place = m_blocs.back().get();
    } else {
        if (taille > m_resteBloc) {
            m_blocs.push_back(std::make_unique_for_overwrite<char[]>(TailleBloc));
            m_libre = m_blocs.back().get();
            m_resteBloc = TailleBloc;
        }
        place = m_libre;
        m_libre += taille;
        m_resteBloc -= taille;
    }
    if (taille > 0) {
        std::memcpy(place, texte.data(), taille);
    }
    return {place, taille};
}

void ArenaChemins::Vider() {
    m_blocs.clear();
    m_libre = nullptr;
    m_resteBloc = 0;
}
