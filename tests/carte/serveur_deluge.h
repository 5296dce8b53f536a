#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

// A server on the loopback, in a thread of its own, that answers every request with a body
// that never ends, sent as fast as the client takes it: what an in-process server cannot do,
// since it would send only while the client's own event loop lets it. It stops sending when
// the client closes the connection.
class TServeurDeluge {
public:
    enum class TCorps {
        enMorceaux,  // "Transfer-Encoding: chunked", chunks of 64 kB
        jusquALaFin, // no length: the body would end when the connection does
    };

    explicit TServeurDeluge(TCorps corps);
    TServeurDeluge(const TServeurDeluge&) = delete;
    TServeurDeluge& operator=(const TServeurDeluge&) = delete;
    ~TServeurDeluge();

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::int64_t octetsEnvoyes() const { return octetsEnvoyes_; }
    // Whether the client has closed the connection it was sent the body on.
    [[nodiscard]] bool fermee() const { return fermee_; }

private:
    void sert();

    TCorps corps_;
    int ecoute_ = -1;
    int port_ = 0;
    std::atomic<std::int64_t> octetsEnvoyes_ = 0;
    std::atomic<bool> fermee_ = false;
    std::atomic<bool> fin_ = false;
    std::thread fil_;
};
