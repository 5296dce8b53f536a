#include "geometrie/projection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

} // namespace

std::optional<double> litCoordonnee(std::string_view texte, double limite) {
    texte = sansBlancs(texte);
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

TPlan projette(TLatLon position) {
    const double lat = radians(std::clamp(position.lat, -latitudeMercatorMax, latitudeMercatorMax));
    return {(position.lon + 180) / 360,
            (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / std::numbers::pi) / 2};
}

TLatLon deprojette(TPlan plan) {
    return {degres(std::atan(std::sinh(std::numbers::pi * (1 - 2 * plan.y)))), plan.x * 360 - 180};
}

double distanceOrthodromique(TLatLon a, TLatLon b) {
    // The haversine formula: well conditioned for the short steps between track points.
    const double sinusLat = std::sin(radians(b.lat - a.lat) / 2);
    const double sinusLon = std::sin(radians(b.lon - a.lon) / 2);
    const double h = sinusLat * sinusLat +
                     std::cos(radians(a.lat)) * std::cos(radians(b.lat)) * sinusLon * sinusLon;
    return 2 * rayonTerre * std::asin(std::min(1.0, std::sqrt(h)));
}
