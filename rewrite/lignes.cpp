/*
 * Moves a memory block's lines to a larger buffer, then calls ajoute() again, which now finds
 * room.
 */
#include "rewrite/lignes.h"

#include <algorithm>

void TBlocLignes::deborde(std::string_view octets) {
    // Doubling may fall short: with 65536 bytes full and 100000 coming, 165536 wins over 131072.
    const std::size_t capacite = std::max(capacite_ * 2, remplis_ + octets.size());
    std::unique_ptr<char[]> agrandi = std::make_unique_for_overwrite<char[]>(capacite);
    std::memcpy(agrandi.get(), tampon_.get(), remplis_);
    tampon_ = std::move(agrandi);
    capacite_ = capacite;
    ajoute(octets);
}
