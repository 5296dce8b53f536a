#include "geometrie/positions.h"

#include "track/nombre.h"

std::optional<TLatLon> positionPoint(const TPoint& point) {
    const std::optional<double> lat = litNombre(point.lat(), 90);
    const std::optional<double> lon = litNombre(point.lon(), 180);
    if (!lat || !lon) {
        return std::nullopt;
    }
    return TLatLon{*lat, *lon};
}

std::optional<TPointProche> plusProcheParGrandCercle(const TPoints& points, TLatLon cible) {
    const TAngles depuis(cible);
    std::optional<TPointProche> meilleur;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<TLatLon> position = positionPoint(points[i]);
        if (!position) {
            continue;
        }
        const double distance = depuis.distance(TAngles(*position));
        if (!meilleur || distance < meilleur->distance) {
            meilleur = TPointProche{i, distance};
        }
    }
    return meilleur;
}
