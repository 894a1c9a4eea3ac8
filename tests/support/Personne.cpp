/*
 * Runs work as the unprivileged user when root, in a forked child.
 */
#include "tests/support/Personne.h"

#include <sys/wait.h>
#include <unistd.h>

bool PermissionsIgnorees() {
    return ::geteuid() == 0;
}

int EnTantQuePersonne(const std::function<int()>& travail) {
    if (!PermissionsIgnorees())
        return travail();
    const pid_t fils = ::fork();
    if (fils == 0) {
        // The group is changed first, because after setuid the child could no longer change it.
        if (::setgid(Personne) != 0 || ::setuid(Personne) != 0)
            ::_exit(125);
        ::_exit(travail());
    }
    int statut = 0;
    if (fils < 0 || ::waitpid(fils, &statut, 0) != fils || !WIFEXITED(statut))
        return 126;
    return WEXITSTATUS(statut);
}
