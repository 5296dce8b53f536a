#include "track/texte_refuse.h"

#include "track/erreurs.h"

#include <array>

namespace {

using namespace std::string_view_literals;

struct TSignature {
    std::string_view debut;
    const char* forme;
};

// The magic numbers that compressed files begin with. None could begin a text: each holds a
// control character among its first bytes.
constexpr std::array signatures = {
    TSignature{"\x1F\x8B"sv, "gzip"},
    TSignature{"PK\x03\x04"sv, "zip"},
    TSignature{"\xFD\x37zXZ\x00"sv, "xz"},
};

// bzip2's "BZh" is plain ASCII: it is followed by the block size and the first digits of pi.
bool bzip2(std::string_view texte) {
    return texte.size() >= 10 && texte.starts_with("BZh") && texte[3] >= '1' && texte[3] <= '9' &&
           texte.substr(4, 6) == "1AY&SY";
}

[[noreturn]] void refuse(ETraceInvalide::TRaison raison, const std::string& chemin,
                         std::string_view ce) {
    throw ETraceInvalide(raison, "'" + chemin + "' is " + std::string(ce) + ", not a GPX text");
}

// The width of a character in a text whose first characters are ASCII, from the NUL bytes
// among its first four: 2 for UTF-16 ("<\0?\0" or "\0<\0?"), 4 for UTF-32; 1 otherwise.
int largeurUnicode(std::string_view texte) {
    if (texte.starts_with("\xFF\xFE\x00\x00"sv) || texte.starts_with("\x00\x00\xFE\xFF"sv)) {
        return 4;
    }
    if (texte.starts_with("\xFF\xFE"sv) || texte.starts_with("\xFE\xFF"sv)) {
        return 2;
    }
    if (texte.size() < 4) {
        return 1;
    }
    std::array<bool, 4> nuls{};
    for (std::size_t i = 0; i < nuls.size(); ++i) {
        nuls[i] = texte[i] == '\0';
    }
    if (nuls == std::array{false, true, true, true} ||
        nuls == std::array{true, true, true, false}) {
        return 4;
    }
    if (nuls == std::array{false, true, false, true} ||
        nuls == std::array{true, false, true, false}) {
        return 2;
    }
    return 1;
}

} // namespace

void refuseDebutIllisible(std::string_view texte, const std::string& chemin) {
    for (const auto& [debut, forme] : signatures) {
        if (texte.starts_with(debut)) {
            refuse(ETraceInvalide::TRaison::compresse, chemin,
                   std::string("compressed (") + forme + ")");
        }
    }
    if (bzip2(texte)) {
        refuse(ETraceInvalide::TRaison::compresse, chemin, "compressed (bzip2)");
    }
    const int largeur = largeurUnicode(texte);
    if (largeur == 2) {
        refuse(ETraceInvalide::TRaison::utf16, chemin, "in UTF-16");
    }
    if (largeur == 4) {
        refuse(ETraceInvalide::TRaison::utf32, chemin, "in UTF-32");
    }
}

void refuseOctetNul(std::string_view partie, const std::string& chemin) {
    if (partie.find('\0') != std::string_view::npos) {
        refuse(ETraceInvalide::TRaison::pasUnTexte, chemin, "binary (it holds NUL bytes)");
    }
}
