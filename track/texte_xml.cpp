#include "track/texte_xml.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view debutCdata = "<![CDATA[";
constexpr std::string_view finCdata = "]]>";
constexpr std::string_view debutCommentaire = "<!--";
constexpr std::string_view finCommentaire = "-->";

bool caractereXml(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

void ajouteUtf8(std::string& texte, std::uint32_t code) {
    if (code < 0x80) {
        texte += static_cast<char>(code);
    } else if (code < 0x800) {
        texte += static_cast<char>(0xC0 | (code >> 6));
        texte += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        texte += static_cast<char>(0xE0 | (code >> 12));
        texte += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        texte += static_cast<char>(0xF0 | (code >> 18));
        texte += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        texte += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character that `nom` (what stands between "&" and ";") refers to, if it is known.
std::optional<std::uint32_t> reference(std::string_view nom) {
    constexpr std::pair<std::string_view, char> predefinies[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entite, caractere] : predefinies) {
        if (nom == entite) {
            return static_cast<std::uint32_t>(caractere);
        }
    }
    if (!nom.starts_with('#') || nom.size() < 2) {
        return std::nullopt;
    }
    const bool hexa = nom[1] == 'x';
    const std::string_view chiffres = nom.substr(hexa ? 2 : 1);
    std::uint32_t code = 0;
    const auto [fin, erreur] =
        std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), code, hexa ? 16 : 10);
    if (chiffres.empty() || erreur != std::errc() || fin != chiffres.data() + chiffres.size() ||
        !caractereXml(code)) {
        return std::nullopt;
    }
    return code;
}

// Just past the end of the section whose opening `debut` begins `reste`, or reste's length.
std::size_t apresSection(std::string_view reste, std::string_view debut, std::string_view fin) {
    const std::size_t trouve = reste.find(fin, debut.size());
    return trouve == std::string_view::npos ? reste.size() : trouve + fin.size();
}

} // namespace

std::string decodeTexte(std::string_view brut) {
    std::string texte;
    texte.reserve(brut.size());
    for (std::size_t p = 0; p < brut.size();) {
        const std::string_view reste = brut.substr(p);
        if (reste.starts_with(debutCdata)) {
            const std::size_t fin = apresSection(reste, debutCdata, finCdata);
            const std::size_t finContenu =
                reste.substr(0, fin).ends_with(finCdata) ? fin - finCdata.size() : fin;
            texte += reste.substr(debutCdata.size(), finContenu - debutCdata.size());
            p += fin;
            continue;
        }
        if (reste.starts_with(debutCommentaire)) {
            p += apresSection(reste, debutCommentaire, finCommentaire);
            continue;
        }
        if (reste.front() == '&') {
            const std::size_t pointVirgule = reste.find(';');
            if (pointVirgule != std::string_view::npos) {
                if (const auto code = reference(reste.substr(1, pointVirgule - 1))) {
                    ajouteUtf8(texte, *code);
                    p += pointVirgule + 1;
                    continue;
                }
            }
        }
        texte += reste.front();
        ++p;
    }
    return texte;
}

bool texteVide(std::string_view brut) {
    return brut.empty() || (brut.find('<') != std::string_view::npos && decodeTexte(brut).empty());
}
