#include "geometrie/boucle.h"

#include "geometrie/positions.h"

std::optional<double> ecartBoucle(const TPoints& points, TPlagePoints plage) {
    const auto [debut, fin] = plage.dans(points.size());
    std::optional<TLatLon> premier;
    std::size_t i = debut;
    for (; i < fin && !premier; ++i) {
        premier = positionPoint(points[i]);
    }
    if (!premier) {
        return std::nullopt;
    }
    std::optional<TLatLon> dernier;
    for (std::size_t j = fin; j-- > i && !dernier;) {
        dernier = positionPoint(points[j]);
    }
    return distanceOrthodromique(*premier, dernier ? *dernier : *premier);
}
