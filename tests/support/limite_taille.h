#pragma once

#include <csignal>

#include <sys/resource.h>

// A full disk, played by a file size limit: writes past `octets` fail with EFBIG (the signal
// that would end the process is ignored meanwhile).
class TLimiteTailleFichier {
public:
    explicit TLimiteTailleFichier(rlim_t octets) {
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &ancienne_);
        rlimit limite = ancienne_;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TLimiteTailleFichier() {
        ::setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    TLimiteTailleFichier(const TLimiteTailleFichier&) = delete;
    TLimiteTailleFichier& operator=(const TLimiteTailleFichier&) = delete;

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
};
