#include "indications/placement.h"

#include "geometrie/positions.h"

#include <algorithm>
#include <functional>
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

} // namespace

std::vector<std::vector<std::optional<std::size_t>>>
placeIndications(const std::vector<TListeIndications>& listes, const TPoints& points) {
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
    // Those at no point's very position: the nearest points, all found in one walk.
    std::vector<TRenvoi> aucun;
    std::vector<TLatLon> positions;
    for (std::size_t l = 0; l < listes.size(); ++l) {
        for (std::size_t n = 0; n < listes[l].indications.size(); ++n) {
            if (!places[l][n] && candidats[l][n].empty() && listes[l].indications[n].position) {
                aucun.push_back({l, n});
                positions.push_back(*listes[l].indications[n].position);
            }
        }
    }
    const std::vector<std::optional<TPointProche>> proches =
        plusProchesParGrandCercle(points, positions);
    for (std::size_t a = 0; a < aucun.size(); ++a) {
        if (proches[a] && proches[a]->distance <= ecartMaximal) {
            places[aucun[a].liste][aucun[a].indication] = proches[a]->index;
        }
    }
    for (std::size_t l = 0; l < listes.size(); ++l) {
        std::size_t precedent = 0;
        for (std::size_t n = 0; n < listes[l].indications.size(); ++n) {
            const std::vector<std::size_t>& ici = candidats[l][n];
            if (!places[l][n] && !ici.empty()) {
                const auto suivant = std::lower_bound(ici.begin(), ici.end(), precedent);
                places[l][n] = suivant != ici.end() ? *suivant : ici.front();
            }
            precedent = places[l][n].value_or(precedent);
        }
    }
    return places;
}
