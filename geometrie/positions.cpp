#include "geometrie/positions.h"

#include "parallele/lots.h"
#include "track/nombre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

// Tracks below this size are gone through on one thread: a thread costs more than they do.
constexpr std::size_t tailleParallele = std::size_t{1} << 16;

// A position as a point of the unit sphere in space. The straight distance between two of
// them grows with the great-circle distance: comparing it costs a few products a place, where
// the great-circle distance of every point to every place would cost its sines and arcsine.
struct TVecteur {
    double x;
    double y;
    double z;

    explicit TVecteur(TLatLon position) {
        constexpr double radians = std::numbers::pi / 180;
        const double cosinusLat = std::cos(position.lat * radians);
        x = cosinusLat * std::cos(position.lon * radians);
        y = cosinusLat * std::sin(position.lon * radians);
        z = std::sin(position.lat * radians);
    }

    // The square of the straight distance to `autre`.
    [[nodiscard]] double ecart(const TVecteur& autre) const {
        const double dx = x - autre.x;
        const double dy = y - autre.y;
        const double dz = z - autre.z;
        return dx * dx + dy * dy + dz * dz;
    }
};

// The nearest point to a place found so far: its index and its TVecteur::ecart.
struct TMeilleur {
    std::size_t index = 0;
    double ecart = 0;
};

} // namespace

std::optional<TLatLon> positionPoint(const TPoint& point) {
    const std::optional<double> lat = litNombre(point.lat(), 90);
    const std::optional<double> lon = litNombre(point.lon(), 180);
    if (!lat || !lon) {
        return std::nullopt;
    }
    return TLatLon{*lat, *lon};
}

std::vector<std::optional<TPointProche>>
plusProchesParGrandCercle(const TPoints& points, std::span<const TLatLon> cibles) {
    if (cibles.empty()) {
        return {};
    }
    const std::vector<TVecteur> vecteurs(cibles.begin(), cibles.end());
    const std::size_t parts =
        points.size() < tailleParallele
            ? 1
            : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    // Each part's nearest points, kept apart and joined in the parts' order below, so that the
    // first among equally near ones is the first in file order.
    std::vector<std::vector<std::optional<TMeilleur>>> meilleurs(
        parts, std::vector<std::optional<TMeilleur>>(cibles.size()));
    const std::array etapes = {TEtapeLot{TTour::libre, [&](std::size_t k, std::size_t) {
                                             std::vector<std::optional<TMeilleur>>& siens =
                                                 meilleurs[k];
                                             for (std::size_t i = points.size() * k / parts;
                                                  i < points.size() * (k + 1) / parts; ++i) {
                                                 const std::optional<TLatLon> position =
                                                     positionPoint(points[i]);
                                                 if (!position) {
                                                     continue;
                                                 }
                                                 const TVecteur ici(*position);
                                                 for (std::size_t c = 0; c < vecteurs.size(); ++c) {
                                                     const double ecart = ici.ecart(vecteurs[c]);
                                                     if (!siens[c] || ecart < siens[c]->ecart) {
                                                         siens[c] = TMeilleur{i, ecart};
                                                     }
                                                 }
                                             }
                                             return TSuite::poursuivre;
                                         }}};
    (void)faisLots(parts, parts, etapes);
    std::vector<std::optional<TPointProche>> resultat(cibles.size());
    for (std::size_t c = 0; c < cibles.size(); ++c) {
        std::optional<TMeilleur> meilleur;
        for (const std::vector<std::optional<TMeilleur>>& siens : meilleurs) {
            if (siens[c] && (!meilleur || siens[c]->ecart < meilleur->ecart)) {
                meilleur = siens[c];
            }
        }
        if (meilleur) {
            resultat[c] = TPointProche{
                meilleur->index,
                distanceOrthodromique(cibles[c], *positionPoint(points[meilleur->index]))};
        }
    }
    return resultat;
}

std::optional<TPointProche> plusProcheParGrandCercle(const TPoints& points, TLatLon cible) {
    return plusProchesParGrandCercle(points, std::span(&cible, 1)).front();
}
