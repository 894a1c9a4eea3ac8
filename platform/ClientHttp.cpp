/*
 * HTTP GET on top of libcurl, fetching either into a string or into an open file descriptor. Each
 * call builds a fresh easy handle in Executer, restricted to http and https, with time limits and
 * redirections bounded. The Transfert record links the three callbacks to the call: the write
 * callback fills the string or the descriptor, and the progress callback polls the stop function.
 * It lives on the caller's stack for the duration of curl_easy_perform.
 */
#include "platform/ClientHttp.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

constexpr long kRedirectionsMax = 5;

// Text fetches use only Texte and file fetches use only Descripteur. The write callback chosen in
// Executer decides which one is read.
struct Transfert {
    std::string* Texte = nullptr;
    int Descripteur = -1;
    const ArretHttp* Arret = nullptr;
};

size_t RecevoirTexte(char* donnees, size_t taille, size_t nombre, void* contexte) {
    auto* transfert = static_cast<Transfert*>(contexte);
    transfert->Texte->append(donnees, taille * nombre);
    // Returning the full count tells libcurl all bytes were taken. Any other count aborts the
    // transfer.
    return taille * nombre;
}

size_t RecevoirFichier(char* donnees, size_t taille, size_t nombre, void* contexte) {
    auto* transfert = static_cast<Transfert*>(contexte);
    size_t ecrits = 0;
    while (ecrits < taille * nombre) {
        const ssize_t n =
            ::write(transfert->Descripteur, donnees + ecrits, taille * nombre - ecrits);
        // Returning a count different from taille * nombre makes curl_easy_perform fail with a
        // write error.
        if (n <= 0) {
            return 0; // a short count makes the transfer fail
        }
        ecrits += static_cast<size_t>(n);
    }
    return ecrits;
}

int Progression(void* contexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfert = static_cast<Transfert*>(contexte);
    // The stop defaults to an empty std::function, so it is tested before being called. A nonzero
    // return aborts the transfer.
    return (*transfert->Arret && (*transfert->Arret)()) ? 1 : 0;
}

// libcurl's global set-up is not safe to run from two threads at once.
void InitialiserCurl() {
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Poignee = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

bool Executer(const std::string& url, const DelaisHttp& delais, Transfert& transfert,
              curl_write_callback recevoir) {
    InitialiserCurl();
    // The unique_ptr frees the handle on every return path, including after a failed perform.
    Poignee curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        return false;
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // A server answer names download URLs: file://, ftp:// and the like
    // would let it read or reach what it should not.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kRedirectionsMax);
    // An HTTP status of 400 or more then makes curl_easy_perform fail instead of delivering the
    // error page as a body.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // Without this, libcurl may use signals for its timeouts, which does not work reliably with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, delais.ConnexionMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, delais.TotalMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfert);
    // The progress callback is only called when NOPROGRESS is off, so the stop would otherwise
    // never be polled.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progression);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfert);
    return curl_easy_perform(c) == CURLE_OK;
}

} // namespace

std::optional<std::string> ObtenirTexte(const std::string& url, const DelaisHttp& delais,
                                        const ArretHttp& arret) {
    std::string texte;
    Transfert transfert{&texte, -1, &arret};
    if (!Executer(url, delais, transfert, &RecevoirTexte)) {
        // Whatever part of the body was received before the failure is discarded.
        return std::nullopt;
    }
    return texte;
}

bool ObtenirVersFichier(const std::string& url, int descripteur, const DelaisHttp& delais,
                        const ArretHttp& arret) {
    Transfert transfert{nullptr, descripteur, &arret};
    return Executer(url, delais, transfert, &RecevoirFichier);
}
