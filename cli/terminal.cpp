#include "cli/terminal.h"

#include "track/recherche.h"

#include <cstdio>

std::string echappe(std::string_view texte, bool sautsDeLigne) {
    std::string sur;
    sur.reserve(texte.size());
    char echappement[16];
    for (std::size_t p = 0; p < texte.size(); ++p) {
        const auto octet = static_cast<unsigned char>(texte[p]);
        if (const unsigned code = directionAuDebut(texte.substr(p)); code != 0) {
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
