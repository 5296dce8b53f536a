#include "geometrie/geometrie_trace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

std::optional<TLatLon> position(const TPoint& point) {
    const std::optional<double> lat = litCoordonnee(point.lat(), 90);
    const std::optional<double> lon = litCoordonnee(point.lon(), 180);
    if (!lat || !lon) {
        return std::nullopt;
    }
    return TLatLon{*lat, *lon};
}

// A position with the sine and cosine of its latitude, for the projection and the haversine.
struct TAngles {
    explicit TAngles(TLatLon position)
        : lat(position.lat * std::numbers::pi / 180), lon(position.lon * std::numbers::pi / 180),
          sinus(std::sin(lat)), cosinus(std::cos(lat)) {}

    // projette(), with the sine at hand: ln(tan φ + sec φ) = ln((1 + sin φ) / (1 - sin φ)) / 2.
    [[nodiscard]] TPlan plan() const {
        constexpr double sinusMax = 0.99627207622074998; // tanh(π): at latitudeMercatorMax
        const double s = std::clamp(sinus, -sinusMax, sinusMax);
        return {lon / (2 * std::numbers::pi) + 0.5,
                0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi)};
    }

    // distanceOrthodromique(), with the cosines at hand.
    [[nodiscard]] double distance(const TAngles& autre) const {
        const double sinusLat = std::sin((autre.lat - lat) / 2);
        const double sinusLon = std::sin((autre.lon - lon) / 2);
        const double h = sinusLat * sinusLat + cosinus * autre.cosinus * sinusLon * sinusLon;
        return 2 * rayonTerre * std::asin(std::min(1.0, std::sqrt(h)));
    }

    double lat;
    double lon;
    double sinus;
    double cosinus;
};

std::uint32_t unites(double plan) {
    return static_cast<std::uint32_t>(std::lround((plan + 1) * TGeometrie::unitesParMonde));
}

} // namespace

TGeometrie::TGeometrie(const TPoints& points)
    : positions_(points.size(), sansPosition),
      distances_(points.size(), std::numeric_limits<float>::quiet_NaN()),
      coinMin_{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
      coinMax_{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()} {
    // A million points: the sine and cosine of each latitude serve both the projection and the
    // distance to the next point.
    std::optional<TAngles> precedente;
    double xPrecedent = 0;
    double distance = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<TLatLon> lue = position(points[i]);
        if (!lue) {
            continue;
        }
        const TAngles ici(*lue);
        TPlan place = ici.plan();
        if (precedente) {
            distance += precedente->distance(ici);
            // Across the antimeridian the track goes on beside the world rather than jumping
            // back across it.
            place.x += std::round(xPrecedent - place.x);
        }
        precedente = ici;
        xPrecedent = place.x;
        positions_[i] = {unites(place.x), unites(place.y)};
        distances_[i] = static_cast<float>(distance);
        coinMin_ = {std::min(coinMin_.x, place.x), std::min(coinMin_.y, place.y)};
        coinMax_ = {std::max(coinMax_.x, place.x), std::max(coinMax_.y, place.y)};
        ++positionnes_;
    }
    if (positionnes_ == 0) {
        coinMin_ = coinMax_ = {};
    }
    grille_ = TGrille(positions_);
}

TPlan TGeometrie::plan(std::size_t i) const {
    return {positions_[i].x / unitesParMonde - 1, positions_[i].y / unitesParMonde - 1};
}

std::optional<std::size_t> TGeometrie::plusProche(TPlan place, double rayon) const {
    return grille_.plusProche(positions_, (place.x + 1) * unitesParMonde,
                              (place.y + 1) * unitesParMonde, rayon * unitesParMonde);
}

std::optional<std::size_t> TGeometrie::plusProcheDe(TLatLon cible) const {
    std::optional<std::size_t> meilleur;
    double meilleureDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        if (!positionne(i)) {
            continue;
        }
        const double distance = distanceOrthodromique(cible, latLon(i));
        if (distance < meilleureDistance) {
            meilleureDistance = distance;
            meilleur = i;
        }
    }
    return meilleur;
}

std::optional<double> TGeometrie::ecartBoucle() const {
    const auto premier = std::find_if(positions_.begin(), positions_.end(),
                                      [](TPointEntier p) { return p != sansPosition; });
    if (premier == positions_.end()) {
        return std::nullopt;
    }
    const auto dernier = std::find_if(positions_.rbegin(), positions_.rend(),
                                      [](TPointEntier p) { return p != sansPosition; });
    return distanceOrthodromique(latLon(static_cast<std::size_t>(premier - positions_.begin())),
                                 latLon(static_cast<std::size_t>(positions_.rend() - dernier - 1)));
}
