#pragma once

#include "geometrie/geometrie_trace.h"

#include <QString>

// Beyond this gap between its first and last points a track is not a loop.
inline constexpr double ecartBoucleMax = 200; // metres

// What the view says of the gap between the first and last points: "Boucle : départ et arrivée
// à 35 m", or, beyond ecartBoucleMax, a warning that the track is not a loop.
struct TTexteBoucle {
    QString texte;
    bool attention = false;
};
[[nodiscard]] TTexteBoucle texteBoucle(double ecart);

// The information line for a point: its label, its number from 1, its distance from the first
// point, and its elevation and time when its inner lines hold them.
[[nodiscard]] QString texteInfoPoint(const TPoint& point, std::size_t index,
                                     const TGeometrie& geometrie);
