#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// A character of UTF-8 text: its code point and how many bytes it takes.
struct TCaractere {
    char32_t code;
    std::size_t taille;
};

// The UTF-8 character that `texte` begins with; none when its first bytes are not one (a stray
// or missing continuation byte, an overlong form, a surrogate, a code past U+10FFFF).
[[nodiscard]] std::optional<TCaractere> caractereAuDebut(std::string_view texte);

// Whether a character can act on a terminal or disguise the text around it: the C0 and C1
// controls (U+009B opens a terminal's control sequence), DEL, the line and paragraph
// separators, the Unicode direction overrides and isolates.
[[nodiscard]] bool caractereTrompeur(char32_t code);

// A blank within a line: a space or a tab.
[[nodiscard]] constexpr bool blanc(char octet) {
    return octet == ' ' || octet == '\t';
}

// XML's white space: a blank or a line end.
[[nodiscard]] constexpr bool blancXml(char octet) {
    return blanc(octet) || octet == '\r' || octet == '\n';
}

// The text without the XML blanks that begin and end it: a view into it.
[[nodiscard]] constexpr std::string_view sansBlancsXml(std::string_view texte) {
    while (!texte.empty() && blancXml(texte.front())) {
        texte.remove_prefix(1);
    }
    while (!texte.empty() && blancXml(texte.back())) {
        texte.remove_suffix(1);
    }
    return texte;
}

// A byte of an XML name: an ASCII letter or digit, "-", ".", "_", ":", or a byte of a character
// beyond ASCII, which XML lets names hold (a prefix in any script).
[[nodiscard]] constexpr bool caractereDeNom(char octet) {
    return (octet >= 'a' && octet <= 'z') || (octet >= 'A' && octet <= 'Z') ||
           (octet >= '0' && octet <= '9') || octet == '_' || octet == '-' || octet == '.' ||
           octet == ':' || static_cast<unsigned char>(octet) >= 0x80;
}
