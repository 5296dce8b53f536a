#pragma once

#include "geometrie/geometrie_trace.h"

#include <QString>

#include <exception>
#include <optional>

// A distance within a sentence ("1,2 km"): its number and its unit are never cut onto two
// lines.
[[nodiscard]] QString texteDistanceInsecable(double metres);

// What the view says of the gap between the first and last points: "Boucle : départ et arrivée
// à 35 m", or, when the track is not a loop, a warning.
struct TTexteBoucle {
    QString texte;
    bool attention = false;
};
[[nodiscard]] TTexteBoucle texteBoucle(double ecart);

// The information line for a point: its label, its number from 1, its distance along the ride
// the output writes (or that it lies out of it, in a track written as it was), and its
// elevation and time when its inner lines hold them.
[[nodiscard]] QString texteInfoPoint(const TPoint& point, std::size_t index,
                                     std::optional<double> distance);

// Why the track cannot be drawn, from the failure of its geometry's build: "Mémoire
// insuffisante pour dessiner cette trace" when memory or threads ran out.
[[nodiscard]] QString texteEchecDessin(const std::exception_ptr& echec);
