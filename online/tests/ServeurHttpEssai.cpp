/*
 * Runs a scripted HTTP server on the loopback address for the online tests. One background thread
 * accepts connections one at a time. For each, it reads up to the blank line that ends the header,
 * records the request target, picks the answer registered for its path, and writes a response that
 * closes the connection. Connections marked silent are kept open instead, until the destructor.
 * The answer map and the request list are shared with the test thread under one mutex, and a stop
 * flag ends the thread.
 */
#include "online/tests/ServeurHttpEssai.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// This poll timeout bounds how long the thread takes to notice the stop flag.
constexpr int kAttenteMs = 20;

// Returns true as soon as the descriptor is readable. It returns false on a poll error or once the
// stop flag is set.
bool Attendre(int descripteur, const std::atomic<bool>& fin) {
    pollfd attente{descripteur, POLLIN, 0};
    while (!fin) {
        const int pret = ::poll(&attente, 1, kAttenteMs);
        if (pret > 0) {
            return true;
        }
        if (pret < 0) {
            return false;
        }
    }
    return false;
}

// send may write only part of the text, so the loop continues from where it stopped. MSG_NOSIGNAL
// avoids a SIGPIPE when the client has already gone. On an error, the rest of the text is dropped.
void EcrireTout(int connexion, const std::string& texte) {
    size_t ecrits = 0;
    while (ecrits < texte.size()) {
        const ssize_t n =
            ::send(connexion, texte.data() + ecrits, texte.size() - ecrits, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        ecrits += static_cast<size_t>(n);
    }
}

} // namespace

ServeurHttpEssai::ServeurHttpEssai() {
    m_ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back the port it picked.
    adresse.sin_port = 0;
    socklen_t taille = sizeof adresse;
    if (m_ecoute < 0 ||
        ::bind(m_ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(m_ecoute, 16) != 0 ||
        ::getsockname(m_ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
        throw std::runtime_error("test server: no port on 127.0.0.1");
    }
    m_port = ntohs(adresse.sin_port);
    // The thread starts last, once the socket is listening and the port is known.
    m_fil = std::thread([this] { Servir(); });
}

ServeurHttpEssai::~ServeurHttpEssai() {
    // The flag is set before the join so that Servir's wait loop ends within one poll period.
    // Silent connections are closed only after that, because the server thread adds to m_muettes.
    m_fin = true;
    m_fil.join();
    for (int connexion : m_muettes) {
        ::close(connexion);
    }
    ::close(m_ecoute);
}

std::string ServeurHttpEssai::Adresse() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void ServeurHttpEssai::Repondre(const std::string& chemin, Reponse reponse) {
    std::lock_guard verrou(m_verrou);
    m_reponses[chemin] = std::move(reponse);
}

std::vector<std::string> ServeurHttpEssai::Requetes() const {
    std::lock_guard verrou(m_verrou);
    return m_requetes;
}

void ServeurHttpEssai::Servir() {
    while (Attendre(m_ecoute, m_fin)) {
        const int connexion = ::accept4(m_ecoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (connexion >= 0) {
            Traiter(connexion);
        }
    }
}

void ServeurHttpEssai::Traiter(int connexion) {
    std::string entete;
    char tampon[4096];
    // Only the header is read; a body is never consumed. The loop also stops when the peer closes
    // or the server is stopping.
    while (entete.find("\r\n\r\n") == std::string::npos && Attendre(connexion, m_fin)) {
        const ssize_t n = ::recv(connexion, tampon, sizeof tampon, 0);
        if (n <= 0) {
            break;
        }
        entete.append(tampon, static_cast<size_t>(n));
    }
    // "GET <target> HTTP/1.1"
    const auto debut = entete.find(' ') + 1;
    const auto cible = entete.substr(debut, entete.find(' ', debut) - debut);
    // A path with no registered answer gets 404 with an empty body.
    Reponse reponse{404, "", false, {}};
    {
        std::lock_guard verrou(m_verrou);
        m_requetes.push_back(cible);
        // The lookup ignores the query: "/MAJ/MAJ.php?version=125" finds the answer registered for
        // "/MAJ/MAJ.php".
        const auto trouvee = m_reponses.find(cible.substr(0, cible.find('?')));
        if (trouvee != m_reponses.end()) {
            reponse = trouvee->second;
        }
    }
    // The callback runs outside the lock, so code in it can call Repondre or Requetes without
    // blocking on the non-recursive mutex. It does hold up the server thread, so no other
    // connection is served until it returns.
    if (reponse.Pendant) {
        reponse.Pendant();
    }
    if (reponse.Muet) {
        // The connection is left open with no answer, so the client can only stop through its own
        // time limit.
        m_muettes.push_back(connexion);
        return;
    }
    EcrireTout(connexion, "HTTP/1.1 " + std::to_string(reponse.Statut) +
                              " Essai\r\nContent-Length: " + std::to_string(reponse.Corps.size()) +
                              "\r\nConnection: close\r\n\r\n" + reponse.Corps);
    ::close(connexion);
}
