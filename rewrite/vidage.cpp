/*
 * Runs fdatasync on one background thread: demande raises a flag, the thread lowers it and
 * flushes, and attends sleeps until no flush is asked for or running.
 */
#include "rewrite/vidage.h"

#include <cerrno>

#include <unistd.h>

TVidage::TVidage(int fd) : fd_(fd), fil_([this](const std::stop_token& arret) { boucle(arret); }) {}

TVidage::~TVidage() {
    (void)attends();
    fil_.request_stop();
}

void TVidage::demande() {
    const std::lock_guard garde(verrou_);
    if (!demande_) {
        demande_ = true;
        change_.notify_all();
    }
}

int TVidage::attends() {
    std::unique_lock garde(verrou_);
    change_.wait(garde, [this] { return !demande_ && !enCours_; });
    return erreur_;
}

void TVidage::boucle(const std::stop_token& arret) {
    std::unique_lock garde(verrou_);
    while (change_.wait(garde, arret, [this] { return demande_; })) {
        // Lowered before the flush starts, so that a request made during it brings another round.
        demande_ = false;
        enCours_ = true;
        garde.unlock();
        const int resultat = ::fdatasync(fd_);
        // Saved before the mutex is taken again, which could change errno.
        const int code = errno;
        garde.lock();
        if (resultat != 0 && erreur_ == 0) {
            erreur_ = code;
        }
        enCours_ = false;
        change_.notify_all();
    }
}
