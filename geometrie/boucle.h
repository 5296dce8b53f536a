#pragma once

#include "track/commun.h"
#include "track/traces_points.h"

#include <optional>

// Beyond this gap between its first and last positioned points a track is not a loop: a new
// starting point would join its end to its start in a straight line.
inline constexpr double ecartBoucleMax = 200; // metres

// The great-circle distance between the first and the last positioned points of `plage` (a new
// start's track), from their true positions (not the plane's, which holds the poles at its edge
// and a track that circles the world more than once at the edge of its units); none when none
// of them has a position. It needs no built geometry: the window and the command line ask it
// before writing.
[[nodiscard]] std::optional<double> ecartBoucle(const TPoints& points,
                                                TPlagePoints plage = tousLesPoints);

[[nodiscard]] inline bool estBoucle(double ecart) {
    return ecart <= ecartBoucleMax;
}
