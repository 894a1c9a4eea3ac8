#pragma once

#include <functional>
#include <sys/types.h>

// Running as root, permissions do not keep a file from being read.
[[nodiscard]] bool PermissionsIgnorees();

// The user "nobody".
constexpr uid_t Personne = 65534;

// Runs `travail` where permissions apply: in a child process as Personne
// when running as root (a folder given to Personne with Ceder), else here.
// Returns what `travail` returns, or 125 and above when it could not run.
[[nodiscard]] int EnTantQuePersonne(const std::function<int()>& travail);
