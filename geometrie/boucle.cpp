#include "geometrie/boucle.h"

#include "geometrie/positions.h"

#include <algorithm>

std::optional<double> ecartBoucle(const TPoints& points) {
    const auto positionne = [](const TPoint& point) { return positionPoint(point).has_value(); };
    const auto premier = std::find_if(points.begin(), points.end(), positionne);
    if (premier == points.end()) {
        return std::nullopt;
    }
    const auto dernier = std::find_if(points.rbegin(), points.rend(), positionne);
    return distanceOrthodromique(*positionPoint(*premier), *positionPoint(*dernier));
}
