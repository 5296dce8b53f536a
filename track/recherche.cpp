#include "track/recherche.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t repete(unsigned char octet) {
    return 0x0101010101010101ULL * octet;
}

// The high bit of each byte of `mot` that equals `octet`, and of no other.
std::uint64_t egaux(std::uint64_t mot, unsigned char octet) {
    constexpr std::uint64_t sept = repete(0x7F);
    const std::uint64_t x = mot ^ repete(octet);
    return ~(((x & sept) + sept) | x | sept);
}

// The byte of the word that the lowest-addressed marked byte stands at.
std::size_t premierMarque(std::uint64_t marques) {
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(marques)
                                                               : std::countl_zero(marques);
    return static_cast<std::size_t>(bit / 8);
}

std::uint64_t sansPremier(std::uint64_t marques) {
    return std::endian::native == std::endian::little
               ? marques & (marques - 1)
               : marques & ~(std::uint64_t{0x80} << (56 - 8 * premierMarque(marques)));
}

bool suiteEgale(const char* octets, std::size_t p, std::string_view motif) {
    return std::memcmp(octets + p + 2, motif.data() + 2, motif.size() - 2) == 0;
}

} // namespace

std::size_t cherche(std::string_view texte, std::string_view motif, std::size_t depuis) {
    if (motif.empty()) {
        return depuis <= texte.size() ? depuis : std::string_view::npos;
    }
    if (texte.size() < motif.size() || depuis > texte.size() - motif.size()) {
        return std::string_view::npos;
    }
    if (motif.size() == 1) {
        const void* trouve = std::memchr(texte.data() + depuis, motif[0], texte.size() - depuis);
        return trouve == nullptr
                   ? std::string_view::npos
                   : static_cast<std::size_t>(static_cast<const char*>(trouve) - texte.data());
    }
    // Eight places at a time: those where the motif's first two bytes stand, each then
    // compared whole. Tags begin with "<", a byte of every line: its pair with the next byte
    // leaves few places to compare.
    const char* const octets = texte.data();
    const auto premier = static_cast<unsigned char>(motif[0]);
    const auto second = static_cast<unsigned char>(motif[1]);
    const std::size_t dernier = texte.size() - motif.size(); // the last place it can begin
    std::size_t p = depuis;
    for (; p + 8 <= dernier + 1; p += 8) {
        std::uint64_t mot = 0;
        std::uint64_t motSuivant = 0;
        std::memcpy(&mot, octets + p, 8);
        std::memcpy(&motSuivant, octets + p + 1, 8);
        for (std::uint64_t places = egaux(mot, premier) & egaux(motSuivant, second); places != 0;
             places = sansPremier(places)) {
            const std::size_t place = p + premierMarque(places);
            if (suiteEgale(octets, place, motif)) {
                return place;
            }
        }
    }
    for (; p <= dernier; ++p) {
        if (octets[p] == motif[0] && octets[p + 1] == motif[1] && suiteEgale(octets, p, motif)) {
            return p;
        }
    }
    return std::string_view::npos;
}
