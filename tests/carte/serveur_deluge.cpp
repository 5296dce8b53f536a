/*
 * Accepts one loopback connection on a thread of its own, reads the request, then sends zero bytes
 * until the client leaves or the destructor raises fin_. The waits for a client and for room to
 * send are cut into short polls, so that the thread notices fin_. What both threads touch while it
 * runs is atomic; the rest is set before it starts.
 */
#include "tests/carte/serveur_deluge.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t tailleMorceau = 64 * 1024;
constexpr int attentePoll = 100; // milliseconds between two looks at whether to stop

// Sends all of `octets`; false once the client is gone or the server stops.
bool envoie(int connexion, std::string_view octets, const std::atomic<bool>& fin) {
    while (!octets.empty() && !fin) {
        pollfd attente{.fd = connexion, .events = POLLOUT, .revents = 0};
        if (poll(&attente, 1, attentePoll) <= 0) {
            continue;
        }
        // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that
        // would end the process. A send may take only part of the bytes: the rest waits for the
        // next turn.
        const ssize_t envoyes = send(connexion, octets.data(), octets.size(), MSG_NOSIGNAL);
        if (envoyes <= 0) {
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(envoyes));
    }
    return octets.empty();
}

} // namespace

TServeurDeluge::TServeurDeluge(TCorps corps) : corps_(corps) {
    ecoute_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof adresse;
    // The port was left at 0, so bind lets the system pick a free one and getsockname reads it
    // back.
    if (ecoute_ < 0 || bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), longueur) != 0 ||
        listen(ecoute_, 4) != 0 ||
        getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0) {
        throw std::runtime_error("the flooding server cannot listen");
    }
    port_ = ntohs(adresse.sin_port);
    fil_ = std::thread([this] { sert(); });
}

TServeurDeluge::~TServeurDeluge() {
    fin_ = true;
    // Joined before the socket closes, since the thread may still be polling it.
    fil_.join();
    close(ecoute_);
}

// One connection: the request is read up to its blank line, then the body flows.
void TServeurDeluge::sert() {
    pollfd attente{.fd = ecoute_, .events = POLLIN, .revents = 0};
    while (!fin_ && poll(&attente, 1, attentePoll) <= 0) {
    }
    if (fin_) {
        return;
    }
    const int connexion = accept(ecoute_, nullptr, nullptr);
    std::string requete;
    std::array<char, 4096> lus{};
    while (requete.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(connexion, lus.data(), lus.size(), 0);
        if (n <= 0) {
            close(connexion);
            return;
        }
        requete.append(lus.data(), static_cast<std::size_t>(n));
    }
    const bool enMorceaux = corps_ == TCorps::enMorceaux;
    const std::string entete =
        std::string("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n") +
        (enMorceaux ? "Transfer-Encoding: chunked\r\n\r\n" : "Connection: close\r\n\r\n");
    std::string morceau(tailleMorceau, '\0');
    if (enMorceaux) {
        // A chunk's size is written in hexadecimal: 10000 is 65536, the value of tailleMorceau, so
        // the two must change together. With its framing, each piece counts 65545 bytes.
        morceau = "10000\r\n" + morceau + "\r\n";
    }
    bool ouverte = envoie(connexion, entete, fin_);
    while (ouverte && !fin_) {
        ouverte = envoie(connexion, morceau, fin_);
        if (ouverte) {
            octetsEnvoyes_ += static_cast<std::int64_t>(morceau.size());
        }
    }
    // A send interrupted by fin_ also leaves `ouverte` false, hence the second test.
    fermee_ = !ouverte && !fin_;
    close(connexion);
}
