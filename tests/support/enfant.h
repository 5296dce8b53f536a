#pragma once

#include <cstdint>

#include <sys/types.h>

// A child process that runs until fini(): it then ends, and stays as a process that has ended
// but that its parent has not waited for (its number and start still show) until attends().
class TEnfant {
public:
    TEnfant();
    TEnfant(const TEnfant&) = delete;
    TEnfant& operator=(const TEnfant&) = delete;
    ~TEnfant();

    [[nodiscard]] pid_t pid() const { return pid_; }
    void fini();
    void attends();

private:
    pid_t pid_ = -1;
    // What holds the child: the end of the pipe it waits on (POSIX, closed by fini()), or its
    // handle (Windows, closed by attends()).
    std::intptr_t lien_ = -1;
};
