#include "geometrie/projection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double radians(double degres) {
    return degres * std::numbers::pi / 180;
}
constexpr double degres(double radians) {
    return radians * 180 / std::numbers::pi;
}

std::string_view sansBlancs(std::string_view texte) {
    constexpr std::string_view blancs = " \t\r\n";
    const std::size_t debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
}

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

std::optional<double> litCoordonnee(std::string_view texte, double limite) {
    texte = sansBlancs(texte);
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

TAngles::TAngles(TLatLon position)
    : lat(radians(position.lat)), lon(radians(position.lon)), sinus(std::sin(lat)),
      cosinus(std::cos(lat)) {}

// ln(tan φ + sec φ) = ln((1 + sin φ) / (1 - sin φ)) / 2, with the sine at hand.
TPlan TAngles::plan() const {
    constexpr double sinusMax = 0.99627207622074998; // tanh(π): at latitudeMercatorMax
    const double s = std::clamp(sinus, -sinusMax, sinusMax);
    return {lon / (2 * std::numbers::pi) + 0.5,
            0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi)};
}

// The haversine formula, well conditioned for short steps. Between the points of a track, a
// few metres apart, its sines and arcsine are their angles (sin x = x - x³/6, a micrometre a
// kilometre): below a kilometre the distance comes from the angles alone, a million times over
// at the cost of a square root.
double TAngles::distance(const TAngles& autre) const {
    const double dLat = autre.lat - lat;
    const double dLon = autre.lon - lon;
    const double proche = std::sqrt(dLat * dLat + cosinus * autre.cosinus * dLon * dLon);
    if (proche * rayonTerre < 1000) {
        return proche * rayonTerre;
    }
    const double sinusLat = std::sin(dLat / 2);
    const double sinusLon = std::sin(dLon / 2);
    const double h = sinusLat * sinusLat + cosinus * autre.cosinus * sinusLon * sinusLon;
    return 2 * rayonTerre * std::asin(std::min(1.0, std::sqrt(h)));
}

TLatLon deprojette(TPlan plan) {
    return {degres(std::atan(std::sinh(std::numbers::pi * (1 - 2 * plan.y)))), plan.x * 360 - 180};
}
