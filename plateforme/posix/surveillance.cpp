#include "plateforme/surveillance.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <utility>

#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Closing the descriptor of a watch costs milliseconds (the system waits until nothing reads
// its watches any more), which a run that writes one output would pay at its end. A descriptor
// whose watch has ended is kept for the next watch instead, and those left are closed with the
// process, which costs nothing. Each place holds a descriptor plus one, 0 when empty: nothing
// to build or destroy, whenever a watch ends.
constexpr std::size_t nombreLibres = 64;
std::array<std::atomic<int>, nombreLibres> descripteursLibres{};

int prendsDescripteur() {
    for (std::atomic<int>& place : descripteursLibres) {
        if (const int garde = place.exchange(0); garde != 0) {
            return garde - 1;
        }
    }
    return ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

void rendsDescripteur(int notes) {
    for (std::atomic<int>& place : descripteursLibres) {
        int vide = 0;
        if (place.compare_exchange_strong(vide, notes + 1)) {
            return;
        }
    }
    ::close(notes);
}

// Reads the notes left, so that none reaches the next watch.
void oublieNotes(int notes) {
    std::array<char, 4096> tampon{};
    while (::read(notes, tampon.data(), tampon.size()) > 0) {
    }
}

} // namespace

std::optional<TSurveillance> TSurveillance::surveille(int fd) noexcept {
    const int notes = prendsDescripteur();
    if (notes < 0) {
        return std::nullopt;
    }
    // The open file itself, whatever its name has come to name since it was opened.
    std::array<char, 32> chemin{};
    std::snprintf(chemin.data(), chemin.size(), "/proc/self/fd/%d", fd);
    const int veille = ::inotify_add_watch(notes, chemin.data(), IN_MODIFY);
    if (veille < 0) {
        rendsDescripteur(notes);
        return std::nullopt;
    }
    return TSurveillance(notes, veille);
}

TSurveillance::TSurveillance(TSurveillance&& autre) noexcept
    : notes_(std::exchange(autre.notes_, -1)), veille_(autre.veille_) {}

TSurveillance::~TSurveillance() {
    if (notes_ >= 0) {
        ::inotify_rm_watch(notes_, veille_);
        oublieNotes(notes_);
        rendsDescripteur(notes_);
    }
}

bool TSurveillance::ecrit() const {
    // The notes are counted, not read: they stay for the next question. While the file is open
    // the watch never ends, so that any note is a write's, or says that too many came to keep.
    int octets = 0;
    return ::ioctl(notes_, FIONREAD, &octets) != 0 || octets > 0;
}
