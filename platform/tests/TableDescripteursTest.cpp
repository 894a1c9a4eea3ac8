#include "platform/TableDescripteurs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace {

// The size of the table as the kernel reports it.
int TailleTable() {
    std::ifstream etat("/proc/self/status");
    std::string cle;
    int valeur = 0;
    while (etat >> cle) {
        if (cle == "FDSize:" && etat >> valeur) {
            return valeur;
        }
    }
    return -1;
}

std::ptrdiff_t DescripteursOuverts() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}

int LimiteCourante() {
    struct rlimit limite {};
    EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &limite), 0);
    return static_cast<int>(std::min<rlim_t>(limite.rlim_cur, 1 << 20));
}

// Within the limit the table holds what was asked; past it, as much as the
// limit allows. No descriptor is left open either way.
TEST(TableDescripteurs, GranditJusquALaLimiteSansGarderDeDescripteur) {
    struct rlimit origine {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &origine), 0);
    for (const rlim_t limite : {origine.rlim_cur, std::min<rlim_t>(origine.rlim_cur, 200)}) {
        SCOPED_TRACE(limite);
        struct rlimit reduite = origine;
        reduite.rlim_cur = limite;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &reduite), 0);
        const std::ptrdiff_t ouverts = DescripteursOuverts();
        AgrandirTableDescripteurs(1000);
        EXPECT_GE(TailleTable(), std::min(1000, LimiteCourante()));
        EXPECT_EQ(DescripteursOuverts(), ouverts);
        AgrandirTableDescripteurs(0);
        EXPECT_EQ(DescripteursOuverts(), ouverts);
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &origine), 0);
}

} // namespace
