#pragma once

#include "geometrie/geometrie_trace.h"
#include "track/traces_points.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// Changes of elevation smaller than this are the noise of a GPS or a barometer, not climbing.
inline constexpr double bandeMorte = 5; // metres

// The climbing and descending of a track, in metres.
struct TDenivele {
    double montee = 0;
    double descente = 0;
};

// Follows the elevations with a dead band: the reference starts at the first elevation; one more
// than bandeMorte above it adds the difference to the climbing and becomes the reference, one
// more than bandeMorte below it adds it to the descending and becomes the reference; the others
// are left out, and so are the NaNs. None when no point has an elevation.
[[nodiscard]] std::optional<TDenivele> denivele(std::span<const float> altitudes);

// What the view and the command line say of a track.
struct TChiffres {
    double distance = 0; // metres along the track, through its positioned points
    struct TAltitudes {
        TDenivele denivele;
        double min = 0;
        double max = 0;
    };
    std::optional<TAltitudes> altitudes; // none when no point has an elevation
};
// Of the points of `plage` (a new start's track), in file order.
[[nodiscard]] TChiffres chiffres(const TGeometrie& geometrie, TPlagePoints plage = tousLesPoints);

// The figures one to a line, in French form: "Distance : 86,1 km", "D+ : 1 240 m",
// "D− : 1 235 m", "Altitude : 212 à 1 457 m" (a no-break space before each colon); the
// distance alone when no point has an elevation.
[[nodiscard]] std::vector<std::string> lignesChiffres(const TChiffres& chiffres);
