#pragma once

#include <optional>

// Watches an open file for writes: the system keeps a note of every write to it (or cut), from
// any program, made as the write ends. A file's time of change cannot tell them all: a write
// under way when the file is opened changes it before, two writes within the clock's step leave
// one time, and a program may set it back. Writes through another program's shared mapping of
// the file leave no note, nor those of another machine to a network file system: the time of
// change is all that tells of those.
class TSurveillance {
public:
    // The watch of the file open on `fd`; none where the system gives none (too many watches
    // already, say).
    [[nodiscard]] static std::optional<TSurveillance> surveille(int fd) noexcept;

    TSurveillance(TSurveillance&& autre) noexcept;
    TSurveillance& operator=(TSurveillance&&) = delete;
    TSurveillance(const TSurveillance&) = delete;
    TSurveillance& operator=(const TSurveillance&) = delete;
    ~TSurveillance();

    // Whether the file was written since the watch began; as long as the file stays open, its
    // notes are all of its writes.
    [[nodiscard]] bool ecrit() const;

private:
    TSurveillance(int notes, int veille) : notes_(notes), veille_(veille) {}

    int notes_;  // where the system puts its notes
    int veille_; // the watch, among those of notes_
};
