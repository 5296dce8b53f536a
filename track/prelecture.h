#pragma once

#include <cstddef>
#include <string_view>
#include <thread>

// Maps a mapped text's pages and runs through them once, on a thread of its own, ahead of
// whoever reads it. Setting each page up for this process costs far more than its bytes (a few
// microseconds a page on some machines): done here, in parallel, the reader finds the pages
// ready. On its way the thread finds where the input ends, at its first Ctrl-Z.
class TPrelecture {
public:
    explicit TPrelecture(std::string_view texte);

    // The position of the text's first Ctrl-Z, or its size without one; waits for the thread.
    [[nodiscard]] std::size_t finEntree();

private:
    std::string_view texte_;
    std::size_t ctrlZ_;
    std::jthread fil_; // last: it stops before the rest goes
};
