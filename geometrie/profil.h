#pragma once

#include "geometrie/geometrie_trace.h"
#include "track/commun.h"
#include "track/traces_points.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The order the output will have: with `nouveauDepart`, the loop from `depart` (the first point
// of `trace` when there is none) to the last point of `trace`, then from its first back to
// `depart`, or that ride the other way when `inverse` (see ordreBoucle); without, the file's
// points, from its last to its first when `inverse` (the reversal).
struct TOrdreSortie {
    bool nouveauDepart = true;
    bool inverse = false;
    std::optional<std::size_t> depart = std::nullopt;
    // The points that the new start turns round: those of the track that holds it.
    TPlagePoints trace = tousLesPoints;

    friend bool operator==(const TOrdreSortie&, const TOrdreSortie&) = default;
};

struct TPointProfil {
    std::size_t index; // in the file
    double distance;   // metres from the first point written, along the order written
    float altitude;    // metres, NaN for none
};

// The positioned points in the order written, with their distance along it: what the elevation
// profile draws. A point without position has no distance and is left out.
struct TSerieProfil {
    std::vector<TPointProfil> points;
    // Where the track's old end meets its old start, in metres along the order written: the
    // change of starting point joins them in a straight line.
    std::optional<double> jonction;
    // Where the second part of a new start begins: the points from the track's first one on,
    // or from its last one on, the other way.
    std::size_t debutSecondePartie = 0;
    bool inverse = false; // the file's indices run down each part of the series
};
[[nodiscard]] TSerieProfil serieProfil(const TPoints& points, const TGeometrie& geometrie,
                                       TOrdreSortie ordre);

// The place in the series of the point nearest to `distance` metres along it; none for an
// empty series.
[[nodiscard]] std::optional<std::size_t> placeA(const TSerieProfil& serie, double distance);
// The first place in the series of the point `index`; none when it is not there (no position).
[[nodiscard]] std::optional<std::size_t> placeDe(const TSerieProfil& serie, std::size_t index);

// What is drawn of the series at a given scale: consecutive points that fall in one column of
// `largeurColonne` metres become one vertex holding their lowest and highest elevations; a point
// without elevation breaks the line.
struct TSommetProfil {
    double distance; // of the column's first point
    float min;
    float max;
    bool apresTrou; // the line does not reach this vertex from the one before
};
[[nodiscard]] std::vector<TSommetProfil> sommetsProfil(const TSerieProfil& serie,
                                                       double largeurColonne);
