#pragma once

#include <functional>
#include <optional>
#include <string>

// Time limits of one request, in milliseconds: reaching the server, and the
// whole exchange. A request that exceeds either counts as failed.
struct DelaisHttp {
    long ConnexionMs = 10000;
    long TotalMs = 30000;
};

// Polled while a transfer runs; true abandons it (a failure).
using ArretHttp = std::function<bool()>;

// HTTP GET requests. Only http and https are spoken, redirections included,
// and certificates are verified. Any failure (no network, refused
// connection, an HTTP status of 400 or more, a time limit, a stop) gives
// no result.

// The response body.
[[nodiscard]] std::optional<std::string>
ObtenirTexte(const std::string& url, const DelaisHttp& delais, const ArretHttp& arret = {});

// Writes the response body to the open file descriptor.
[[nodiscard]] bool ObtenirVersFichier(const std::string& url, int descripteur,
                                      const DelaisHttp& delais, const ArretHttp& arret = {});
