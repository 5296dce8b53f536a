#include "track/nombre.h"

#include "track/caracteres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The value of "-45.1234567", when it has at most 15 digits: their integer is exact in a double,
// and so is 10^k, so one division rounds the value correctly, as from_chars would. Coordinates
// are written so; parsing them is most of building a million points' geometry.
std::optional<double> decimalCourt(std::string_view texte) {
    constexpr double puissances[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negatif = texte.starts_with('-');
    std::uint64_t entier = 0;
    int chiffres = 0;
    int decimales = -1;
    for (const char octet : texte.substr(negatif ? 1 : 0)) {
        if (octet == '.' && decimales < 0) {
            decimales = 0;
        } else if (octet >= '0' && octet <= '9' && chiffres < 15) {
            entier = entier * 10 + static_cast<std::uint64_t>(octet - '0');
            ++chiffres;
            decimales += decimales >= 0 ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (chiffres == 0) {
        return std::nullopt;
    }
    const double valeur = static_cast<double>(entier) / puissances[std::max(decimales, 0)];
    return negatif ? -valeur : valeur;
}

} // namespace

std::optional<std::size_t> litEntierNaturel(std::string_view texte) {
    texte = sansBlancsXml(texte);
    std::size_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return valeur;
}

std::optional<double> litNombre(std::string_view texte, double limite) {
    texte = sansBlancsXml(texte);
    if (const std::optional<double> court = decimalCourt(texte)) {
        return std::abs(*court) > limite ? std::nullopt : court;
    }
    if (texte.starts_with('+')) {
        texte.remove_prefix(1);
        if (texte.starts_with('-') || texte.starts_with('+')) {
            return std::nullopt;
        }
    }
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() ||
        !std::isfinite(valeur) || std::abs(valeur) > limite) {
        return std::nullopt;
    }
    return valeur;
}
