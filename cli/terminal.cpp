#include "cli/terminal.h"

#include <cstdio>

namespace {

// The code point of a direction override or isolate encoded at the start of `texte`, or 0.
unsigned direction(std::string_view texte) {
    if (texte.size() < 3 || texte[0] != '\xE2') {
        return 0;
    }
    const auto second = static_cast<unsigned char>(texte[1]);
    const auto troisieme = static_cast<unsigned char>(texte[2]);
    if (second == 0x80 && troisieme >= 0xAA && troisieme <= 0xAE) {
        return 0x2000 + (troisieme - 0x80);
    }
    if (second == 0x81 && troisieme >= 0xA6 && troisieme <= 0xA9) {
        return 0x2040 + (troisieme - 0x80);
    }
    return 0;
}

} // namespace

std::string echappe(std::string_view texte, bool sautsDeLigne) {
    std::string sur;
    sur.reserve(texte.size());
    char echappement[8];
    for (std::size_t p = 0; p < texte.size(); ++p) {
        const auto octet = static_cast<unsigned char>(texte[p]);
        if (const unsigned code = direction(texte.substr(p)); code != 0) {
            std::snprintf(echappement, sizeof echappement, "\\u%04x", code);
            sur += echappement;
            p += 2;
        } else if ((octet < 0x20 && !(sautsDeLigne && octet == '\n')) || octet == 0x7F) {
            std::snprintf(echappement, sizeof echappement, "\\x%02x", octet);
            sur += echappement;
        } else {
            sur += texte[p];
        }
    }
    return sur;
}
