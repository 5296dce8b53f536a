#include "geometrie/sphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double radians(double degres) {
    return degres * std::numbers::pi / 180;
}
constexpr double degres(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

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
