/*
 * Decodes strictly from the front of a text: the lead byte fixes the length, continuation bytes
 * add six bits each, and range checks judge the finished code. A separate stateless test
 * classifies code points.
 */
#include "track/caracteres.h"

std::optional<TCaractere> caractereAuDebut(std::string_view texte) {
    if (texte.empty()) {
        return std::nullopt;
    }
    // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test below.
    const auto premier = static_cast<unsigned char>(texte[0]);
    if (premier < 0x80) {
        return TCaractere{premier, 1};
    }
    // The lead byte gives the length and its own bits; the smallest code of each length
    // rules out overlong forms.
    std::size_t taille = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (premier >= 0xC2 && premier <= 0xDF) {
        taille = 2;
        code = premier & 0x1FU;
        minimum = 0x80;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        taille = 3;
        code = premier & 0x0FU;
        minimum = 0x800;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        taille = 4;
        code = premier & 0x07U;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (texte.size() < taille) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < taille; ++i) {
        const auto suite = static_cast<unsigned char>(texte[i]);
        if ((suite & 0xC0U) != 0x80) {
            return std::nullopt;
        }
        // The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (suite & 0x3FU);
    }
    // F4 90 80 80 passes the lead byte test yet gives 0x110000.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return TCaractere{code, taille};
}

bool caractereTrompeur(char32_t code) {
    // Tab, CR and LF count too, being below 0x20.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}
