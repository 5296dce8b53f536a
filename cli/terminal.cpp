#include "cli/terminal.h"

#include "track/caracteres.h"

#include <algorithm>
#include <cstdio>

std::string echappe(std::string_view texte, bool sautsDeLigne) {
    // Most labels are printable ASCII alone, which needs no escape: `lire` prints a million.
    if (std::all_of(texte.begin(), texte.end(),
                    [](char octet) { return octet >= ' ' && octet < '\x7F'; })) {
        return std::string(texte);
    }
    std::string sur;
    sur.reserve(texte.size());
    char echappement[16];
    for (std::size_t p = 0; p < texte.size();) {
        const std::optional<TCaractere> caractere = caractereAuDebut(texte.substr(p));
        const auto octet = static_cast<unsigned char>(texte[p]);
        const std::size_t taille = caractere ? caractere->taille : 1;
        if (!caractere) {
            // A byte that is not UTF-8: from 0x80 to 0x9F, a terminal that reads 8-bit text
            // takes it for a C1 control.
            if (octet <= 0x9F) {
                std::snprintf(echappement, sizeof echappement, "\\x%02x", octet);
                sur += echappement;
            } else {
                sur += texte[p];
            }
        } else if (caractereTrompeur(caractere->code) && !(sautsDeLigne && octet == '\n')) {
            std::snprintf(echappement, sizeof echappement,
                          caractere->code < 0x80 ? "\\x%02x" : "\\u%04x",
                          static_cast<unsigned>(caractere->code));
            sur += echappement;
        } else {
            sur += texte.substr(p, taille);
        }
        p += taille;
    }
    return sur;
}
