#pragma once

#include "plateforme/descripteur.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// What the system tells of an open file, to take it as a text to read and to see later
// whether it changed.
struct TEtatFichier {
    enum class TGenre { ordinaire, dossier, autre };

    TGenre genre = TGenre::autre;
    std::uint64_t taille = 0;
    std::uint32_t droits = 0; // its read and write bits
    // When it was last changed, as precisely as the system tells: two equal values are the
    // same moment.
    std::int64_t secondesModification = 0;
    std::int64_t nanosecondesModification = 0;
};

// The file `chemin`, opened to read without waiting (a FIFO with no writer would block for
// ever); -1 on failure, errno saying why.
[[nodiscard]] int ouvreEnLecture(const char* chemin);
// None on failure, errno saying why.
[[nodiscard]] std::optional<TEtatFichier> etatDe(int fd);
// Reads the next bytes, at most `taille`, into `destination`: how many, 0 at the file's end,
// -1 on failure (errno saying why).
[[nodiscard]] std::ptrdiff_t lisDans(int fd, char* destination, std::size_t taille);
