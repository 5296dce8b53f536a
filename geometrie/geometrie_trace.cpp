#include "geometrie/geometrie_trace.h"

#include "geometrie/positions.h"
#include "parallele/lots.h"
#include "track/valeurs_point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <thread>

namespace {

// Integer units, the plane shifted one world: a track that runs on past the antimeridian more
// than once is held at the edge of what the units can hold. Rounded in 64 bits: the units
// pass what a long holds on Windows.
std::uint32_t unites(double plan) {
    return static_cast<std::uint32_t>(
        std::llround(std::clamp(plan + 1, 0.0, 4.0 - 1 / TGeometrie::unitesParMonde) *
                     TGeometrie::unitesParMonde));
}

// Tracks below this size are built on one thread: a thread costs more than they do.
constexpr std::size_t tailleParallele = 1 << 16;
// The build looks whether it must stop once every so many points: often enough to stop within
// a millisecond, seldom enough to cost nothing.
constexpr std::size_t pointsEntreArrets = 1 << 16;

} // namespace

// What a part of the points needs from the parts before it, once they are built.
struct TGeometrie::TTroncon {
    std::size_t debut = 0;
    std::size_t fin = 0;
    std::optional<TAngles> premier; // its first positioned point
    std::optional<TAngles> dernier; // its last one
    double xPremier = 0;
    double xDernier = 0; // as placed within the part
};

void TGeometrie::construisTroncon(const TPoints& points, std::size_t pas, TTroncon& troncon,
                                  const std::stop_token& arret) {
    // The sine and cosine of each latitude serve both the projection and the distance.
    for (std::size_t i = troncon.debut; i < troncon.fin; ++i) {
        if (i % pointsEntreArrets == 0 && arret.stop_requested()) {
            return;
        }
        const TPoint point = points[std::min(i * pas, points.size() - 1)];
        const std::optional<double> metres = altitude(point);
        altitudes_[i] =
            metres ? static_cast<float>(*metres) : std::numeric_limits<float>::quiet_NaN();
        const std::optional<TLatLon> lue = positionPoint(point);
        if (!lue) {
            positions_[i] = sansPosition;
            distances_[i] = std::numeric_limits<float>::quiet_NaN();
            continue;
        }
        const TAngles ici(*lue);
        TPlan place = ici.plan();
        float etape = 0; // from the previous positioned point, added up later
        if (troncon.dernier) {
            etape = static_cast<float>(troncon.dernier->distance(ici));
            // Across the antimeridian the track goes on beside the world rather than jumping
            // back across it.
            place.x += std::round(troncon.xDernier - place.x);
        } else {
            troncon.premier = ici;
            troncon.xPremier = place.x;
        }
        troncon.dernier = ici;
        troncon.xDernier = place.x;
        positions_[i] = {unites(place.x), unites(place.y)};
        distances_[i] = etape;
    }
}

std::optional<TGeometrie> TGeometrie::construis(const TPoints& points, std::stop_token arret,
                                                std::size_t pas) {
    TGeometrie geometrie;
    // Every pas-th point, and the last one when it is not among them.
    const std::size_t taille =
        points.empty() ? 0 : (points.size() - 1) / pas + 1 + ((points.size() - 1) % pas != 0);
    geometrie.positions_.resize(taille);
    geometrie.distances_.resize(taille);
    geometrie.altitudes_.resize(taille);
    const std::size_t parts =
        taille < tailleParallele
            ? 1
            : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<TTroncon> troncons(parts);
    for (std::size_t k = 0; k < parts; ++k) {
        troncons[k].debut = taille * k / parts;
        troncons[k].fin = taille * (k + 1) / parts;
    }
    const std::array etapes = {
        TEtapeLot{TTour::libre, [&](std::size_t k, std::size_t) {
                      geometrie.construisTroncon(points, pas, troncons[k], arret);
                      return arret.stop_requested() ? TSuite::arreter : TSuite::poursuivre;
                  }}};
    if (faisLots(parts, parts, etapes) == TSuite::arreter) {
        return std::nullopt;
    }
    geometrie.relieTroncons(troncons);
    geometrie.grille_ = TGrille(geometrie.positions_);
    return geometrie;
}

// Joins the parts: each is moved by whole worlds to go on from the one before, and the steps
// between points are added up into distances from the first point.
void TGeometrie::relieTroncons(const std::vector<TTroncon>& troncons) {
    std::optional<TAngles> precedent;
    double xPrecedent = 0;
    double distance = 0;
    coinMin_ = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    coinMax_ = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const TTroncon& troncon : troncons) {
        if (!troncon.premier) {
            continue;
        }
        double mondes = 0;
        if (precedent) {
            mondes = std::round(xPrecedent - troncon.xPremier);
            distance += precedent->distance(*troncon.premier);
        }
        const auto decalage = static_cast<std::int64_t>(mondes * unitesParMonde);
        for (std::size_t i = troncon.debut; i < troncon.fin; ++i) {
            if (positions_[i] == sansPosition) {
                continue;
            }
            // A part's first point holds a step of 0: the step into it is added above.
            distance += distances_[i];
            distances_[i] = static_cast<float>(distance);
            premier_ = premier_.value_or(i);
            dernier_ = i;
            positions_[i].x = static_cast<std::uint32_t>(
                std::clamp<std::int64_t>(positions_[i].x + decalage, 0, UINT32_MAX - 1));
            const TPlan place = plan(i);
            coinMin_ = {std::min(coinMin_.x, place.x), std::min(coinMin_.y, place.y)};
            coinMax_ = {std::max(coinMax_.x, place.x), std::max(coinMax_.y, place.y)};
            ++positionnes_;
        }
        precedent = troncon.dernier;
        xPrecedent = troncon.xDernier + mondes;
    }
    if (positionnes_ == 0) {
        coinMin_ = coinMax_ = {};
    }
}

TPlan TGeometrie::plan(std::size_t i) const {
    return {positions_[i].x / unitesParMonde - 1, positions_[i].y / unitesParMonde - 1};
}

std::optional<std::size_t> TGeometrie::plusProcheSurPlan(TPlan place, double rayon) const {
    return grille_.plusProcheSurPlan(positions_, (place.x + 1) * unitesParMonde,
                                     (place.y + 1) * unitesParMonde, rayon * unitesParMonde);
}

std::optional<std::pair<std::size_t, std::size_t>>
TGeometrie::extremitesPositionnees(TPlagePoints plage) const {
    auto [premier, fin] = plage.dans(taille());
    while (premier < fin && !positionne(premier)) {
        ++premier;
    }
    while (fin > premier && !positionne(fin - 1)) {
        --fin;
    }
    if (premier == fin) {
        return std::nullopt;
    }
    return std::pair(premier, fin - 1);
}
