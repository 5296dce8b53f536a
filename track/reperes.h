#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A bit for each of the `taille` bytes at `octets` (16 at most) that is `octet`, the lowest for
// the first: sixteen bytes a compare where they are whole, one by one where fewer are left.
[[nodiscard]] inline std::uint32_t marqueSeize(const char* octets, std::size_t taille, char octet) {
#if defined(__SSE2__)
    if (taille == 16) {
        const __m128i seize = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets));
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(seize, _mm_set1_epi8(octet))));
    }
#endif
    std::uint32_t marques = 0;
    for (std::size_t i = 0; i < taille; ++i) {
        marques |= std::uint32_t{octets[i] == octet} << i;
    }
    return marques;
}

// The places of one byte in a text, one after the other: the "<" of a file's tags, say. A file
// of a million points holds ten million of them a few bytes apart, where a call to memchr for
// each costs more in mispredicted branches than the bytes it looks at. The text is marked 64
// bytes at a time, and each place then costs a few instructions.
class TReperes {
public:
    TReperes(std::string_view texte, char octet) : texte_(texte), octet_(octet) {}

    // The next place given is the first from `position` on.
    void place(std::size_t position) {
        bloc_ = position & ~(tailleBloc - 1);
        restants_ =
            bloc_ < texte_.size() ? marque(bloc_) & (~std::uint64_t{0} << (position - bloc_)) : 0;
    }

    // The next place of the byte; npos past the last.
    [[nodiscard]] std::size_t suivant() {
        while (restants_ == 0) {
            bloc_ += tailleBloc;
            if (bloc_ >= texte_.size()) {
                return std::string_view::npos;
            }
            restants_ = marque(bloc_);
        }
        const std::size_t trouve = bloc_ + static_cast<std::size_t>(std::countr_zero(restants_));
        restants_ &= restants_ - 1;
        return trouve;
    }

    // The next place before `fin`; npos when none is left before it. No block past `fin` is
    // looked at: the walk of a stretch costs what the stretch holds, whatever follows it (a
    // file cut short reads as zeros past its cut, where no place ends a search). A loop of its
    // own: the reader runs suivant()'s ten million times a file, where one more test shows.
    [[nodiscard]] std::size_t suivantAvant(std::size_t fin) {
        while (restants_ == 0) {
            bloc_ += tailleBloc;
            if (bloc_ >= fin || bloc_ >= texte_.size()) {
                return std::string_view::npos;
            }
            restants_ = marque(bloc_);
        }
        const std::size_t trouve = bloc_ + static_cast<std::size_t>(std::countr_zero(restants_));
        restants_ &= restants_ - 1;
        return trouve < fin ? trouve : std::string_view::npos;
    }

private:
    static constexpr std::size_t tailleBloc = 64;

    // A bit for each byte of the block at `bloc` that is the one looked for, the lowest for its
    // first byte.
    [[nodiscard]] std::uint64_t marque(std::size_t bloc) const {
        const char* const octets = texte_.data() + bloc;
        std::uint64_t marques = 0;
        if (bloc + tailleBloc <= texte_.size()) { // the common case, in four whole compares
            for (std::size_t p = 0; p < tailleBloc; p += 16) {
                marques |= std::uint64_t{marqueSeize(octets + p, 16, octet_)} << p;
            }
            return marques;
        }
        for (std::size_t p = 0; p < texte_.size() - bloc; p += 16) {
            const std::size_t taille = std::min<std::size_t>(16, texte_.size() - bloc - p);
            marques |= std::uint64_t{marqueSeize(octets + p, taille, octet_)} << p;
        }
        return marques;
    }

    std::string_view texte_;
    char octet_;
    std::size_t bloc_ = 0;
    std::uint64_t restants_ = 0; // the places of the block not given yet
};
