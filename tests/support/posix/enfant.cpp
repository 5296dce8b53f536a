#include "tests/support/enfant.h"

#include <stdexcept>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

// The child waits for a byte that never comes, until its parent closes the pipe.
TEnfant::TEnfant() {
    int tube[2] = {-1, -1};
    if (::pipe(tube) != 0) {
        throw std::runtime_error("pipe failed");
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(tube[1]);
        char octet = 0;
        (void)::read(tube[0], &octet, 1);
        ::_exit(0);
    }
    ::close(tube[0]);
    lien_ = tube[1];
}

TEnfant::~TEnfant() {
    fini();
    attends();
}

void TEnfant::fini() {
    if (lien_ >= 0) {
        ::close(static_cast<int>(std::exchange(lien_, -1)));
        siginfo_t info{};
        ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
    }
}

void TEnfant::attends() {
    if (pid_ > 0) {
        ::waitpid(std::exchange(pid_, -1), nullptr, 0);
    }
}
