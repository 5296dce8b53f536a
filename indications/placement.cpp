#include "indications/placement.h"

#include "geometrie/positions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>

namespace {

struct TCle {
    double lat;
    double lon;
    friend bool operator==(const TCle&, const TCle&) = default;
};

struct THacheCle {
    std::size_t operator()(const TCle& cle) const {
        return std::hash<double>{}(cle.lat) * 31 + std::hash<double>{}(cle.lon);
    }
};

// An instruction of a list: the list, and its rank there.
struct TRenvoi {
    std::size_t liste;
    std::size_t indication;
};

// Whether the point `i` lies within ecartMaximal of `position`.
bool pres(const TPoints& points, std::size_t i, TLatLon position) {
    const std::optional<TLatLon> ici = positionPoint(points[i]);
    return ici && distanceOrthodromique(*ici, position) <= ecartMaximal;
}

// The positioned point nearest to `position` within ecartMaximal. The plane stretches distances
// by the secant of the latitude: the grid is searched that much wider, and the point found is
// measured on the sphere.
std::optional<std::size_t> plusProche(const TPoints& points, const TGeometrie& geometrie,
                                      TLatLon position) {
    const double cosinus = std::max(std::cos(position.lat * std::numbers::pi / 180), 1e-6);
    const double rayon = ecartMaximal / (2 * std::numbers::pi * rayonTerre * cosinus);
    const std::optional<std::size_t> trouve =
        geometrie.plusProcheSurPlan(projette(position), rayon);
    return trouve && pres(points, *trouve, position) ? trouve : std::nullopt;
}

} // namespace

std::vector<std::vector<std::optional<std::size_t>>>
placeIndications(const std::vector<TListeIndications>& listes, const TPoints& points,
                 const TGeometrie& geometrie) {
    std::vector<std::vector<std::optional<std::size_t>>> places(listes.size());
    // The points at each position that no index places, found in one walk over the points.
    std::unordered_map<TCle, std::vector<TRenvoi>, THacheCle> aPlacer;
    for (std::size_t l = 0; l < listes.size(); ++l) {
        places[l].resize(listes[l].indications.size());
        for (std::size_t n = 0; n < listes[l].indications.size(); ++n) {
            const TIndication& indication = listes[l].indications[n];
            const std::optional<std::size_t> index = indication.index;
            if (index && *index < points.size() &&
                (!indication.position || pres(points, *index, *indication.position))) {
                places[l][n] = index;
            } else if (indication.position) {
                aPlacer[{indication.position->lat, indication.position->lon}].push_back({l, n});
            }
        }
    }
    if (aPlacer.empty()) {
        return places;
    }
    std::vector<std::vector<std::vector<std::size_t>>> candidats(listes.size());
    for (std::size_t l = 0; l < listes.size(); ++l) {
        candidats[l].resize(listes[l].indications.size());
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (const std::optional<TLatLon> ici = positionPoint(points[i])) {
            if (const auto trouve = aPlacer.find({ici->lat, ici->lon}); trouve != aPlacer.end()) {
                for (const TRenvoi& renvoi : trouve->second) {
                    candidats[renvoi.liste][renvoi.indication].push_back(i);
                }
            }
        }
    }
    for (std::size_t l = 0; l < listes.size(); ++l) {
        std::size_t precedent = 0;
        for (std::size_t n = 0; n < listes[l].indications.size(); ++n) {
            const std::vector<std::size_t>& ici = candidats[l][n];
            if (!places[l][n] && !ici.empty()) {
                const auto suivant = std::lower_bound(ici.begin(), ici.end(), precedent);
                places[l][n] = suivant != ici.end() ? *suivant : ici.front();
            } else if (!places[l][n] && listes[l].indications[n].position) {
                places[l][n] = plusProche(points, geometrie, *listes[l].indications[n].position);
            }
            precedent = places[l][n].value_or(precedent);
        }
    }
    return places;
}
