#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Makes a file's bytes reach the disk on a thread of its own while more are written. On some
// systems a flush writes out everything written since the one before (a virtual disk whose
// host keeps the writes in its own cache, say), so that one flush of a whole large file at the
// end costs a wait in proportion to its size; flushed as it grows, the end waits only for its
// last part.
class TVidage {
public:
    // `fd` must stay open until this is destroyed.
    explicit TVidage(int fd);
    TVidage(const TVidage&) = delete;
    TVidage& operator=(const TVidage&) = delete;
    // Waits for the flush under way.
    ~TVidage();

    // Asks for a flush of what is written so far, unless one is asked already: asked while one
    // is under way, it follows that one.
    void demande();
    // Waits for the flush under way, if any; the error number of the first flush that failed,
    // 0 when none did. (The system tells a write's failure to one flush only: this is where
    // the file's owner hears of it.)
    [[nodiscard]] int attends();

private:
    void boucle(const std::stop_token& arret);

    int fd_;
    std::mutex verrou_;
    std::condition_variable_any change_;
    bool demande_ = false;
    bool enCours_ = false;
    int erreur_ = 0;
    std::jthread fil_; // last: it stops before the rest goes
};
