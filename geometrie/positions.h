#pragma once

#include "geometrie/sphere.h"
#include "track/commun.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// A point's latitude and longitude as its coordinate texts give them, or none when one is
// missing, not a number or out of range: such a point has no position.
[[nodiscard]] std::optional<TLatLon> positionPoint(const TPoint& point);

struct TPointProche {
    std::size_t index;
    double distance; // metres
};

// For each of `cibles`, the positioned point nearest to it by great-circle distance, the first
// in file order among equally near ones; none when no point has a position. It is measured on
// the points' true positions: the plane holds latitudes beyond 85° at its edge, and near a pole
// that would pick a point hundreds of kilometres too far. The points are gone through once
// for all the places (a file's waypoints), a long track on several processors.
[[nodiscard]] std::vector<std::optional<TPointProche>>
plusProchesParGrandCercle(const TPoints& points, std::span<const TLatLon> cibles);

// The same for one place.
[[nodiscard]] std::optional<TPointProche> plusProcheParGrandCercle(const TPoints& points,
                                                                   TLatLon cible);
