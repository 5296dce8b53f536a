#pragma once

#include "geometrie/profil.h"

#include <cstddef>
#include <string>
#include <vector>

// A climb of the ride: from its lowest point to its highest, places in the series.
struct TMontee {
    std::size_t debut;
    std::size_t fin;
    double distance; // metres along the ride where it starts
    double longueur; // metres
    double gain;     // metres of elevation

    [[nodiscard]] double pente() const { return gain / longueur; }
};

// A climb is counted from this gain and this length.
inline constexpr double gainMinMontee = 30;      // metres
inline constexpr double longueurMinMontee = 500; // metres
// A dip between two rises joins them into one climb when it loses no more than a quarter of
// what was climbed before it (at least twice the dead band) and reaches its lowest no further
// than this from the top; a rise within it that stays below the top is part of the dip.
inline constexpr double longueurMaxReplat = 1000; // metres

// The climbs of the ride in order. The elevations are followed with the dead band (bandeMorte):
// a rise runs from a low to the next high, each a turn of more than the band; two rises
// separated by a short dip are one climb. No climb spans a gap of the ride, nor a point
// without elevation.
[[nodiscard]] std::vector<TMontee> montees(const TSerieProfil& serie);

// "km 12,4 : 3,2 km à 6,1 % (+196 m)" (a no-break space before the colon).
[[nodiscard]] std::string texteMontee(const TMontee& montee);
