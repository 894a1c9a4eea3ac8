#include "platform/TableDescripteurs.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

void AgrandirTableDescripteurs(int nombre) {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY) {
        nombre = static_cast<int>(std::min<rlim_t>(static_cast<rlim_t>(nombre), limite.rlim_cur));
    }
    const int modele = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (modele < 0) {
        return;
    }
    // The lowest free descriptor at or above the last one wanted: the table
    // grows to hold it.
    const int dernier = ::fcntl(modele, F_DUPFD_CLOEXEC, std::max(0, nombre - 1));
    if (dernier >= 0) {
        ::close(dernier);
    }
    ::close(modele);
}
