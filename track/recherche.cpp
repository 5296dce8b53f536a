#include "track/recherche.h"

#include "track/reperes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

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
    // Sixteen places at a time: those where the motif's first two bytes stand, each then
    // compared whole. Tags begin with "<", a byte of every line: its pair with the next byte
    // leaves few places to compare.
    const char* const octets = texte.data();
    const std::size_t dernier = texte.size() - motif.size(); // the last place it can begin
    std::size_t p = depuis;
    for (; p + 16 <= dernier + 1; p += 16) {
        for (std::uint32_t places =
                 marqueSeize(octets + p, 16, motif[0]) & marqueSeize(octets + p + 1, 16, motif[1]);
             places != 0; places &= places - 1) {
            const std::size_t place = p + static_cast<std::size_t>(std::countr_zero(places));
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
