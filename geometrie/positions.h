#pragma once

#include "geometrie/sphere.h"
#include "track/commun.h"

#include <cstddef>
#include <optional>

// A point's latitude and longitude as its coordinate texts give them, or none when one is
// missing, not a number or out of range: such a point has no position.
[[nodiscard]] std::optional<TLatLon> positionPoint(const TPoint& point);

struct TPointProche {
    std::size_t index;
    double distance; // metres
};

// The positioned point nearest to `cible` by great-circle distance, the first in file order
// among equally near ones. It is measured on the points' true positions: the plane holds
// latitudes beyond 85° at its edge, and near a pole that would pick a point hundreds of
// kilometres too far.
[[nodiscard]] std::optional<TPointProche> plusProcheParGrandCercle(const TPoints& points,
                                                                   TLatLon cible);
