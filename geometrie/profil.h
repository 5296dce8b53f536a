#pragma once

#include "geometrie/geometrie_trace.h"
#include "geometrie/parcours.h"
#include "track/commun.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

struct TPointProfil {
    std::size_t index; // in the file
    double distance;   // metres from the first point written, along what is ridden
    float altitude;    // metres, NaN for none
};

// The positioned points of a ride in the order written, with their distance along it: what the
// profile draws and the figures and climbs measure. A point without position has no distance
// and is left out. Only what is ridden is counted: across a gap the distance stays, across a
// straight line that the output writes it grows by the line's length.
struct TSerieProfil {
    std::vector<TPointProfil> points;
    // Where each piece of the ride that holds positioned points begins among `points`, and how it
    // follows the one before; the file's indices run up within a piece, or down.
    struct TDebut {
        std::size_t place;
        TLien lien;
        bool descendant;
    };
    std::vector<TDebut> morceaux;

    // The end of the piece that begins with morceaux[m], among `points`.
    [[nodiscard]] std::size_t finMorceau(std::size_t m) const {
        return m + 1 < morceaux.size() ? morceaux[m + 1].place : points.size();
    }
    // Where the track's old end meets its old start, in metres along the ride: the change of
    // starting point joins them in a straight line. None when the ride has no such line.
    [[nodiscard]] std::optional<double> fermeture() const;
};
[[nodiscard]] TSerieProfil serieProfil(const TPoints& points, const TGeometrie& geometrie,
                                       std::span<const TMorceau> parcours);

// The place in the series of the point nearest to `distance` metres along it; none for an
// empty series.
[[nodiscard]] std::optional<std::size_t> placeA(const TSerieProfil& serie, double distance);
// The first place in the series of the point `index`; none when it is not there (no position,
// or another track than the ride's).
[[nodiscard]] std::optional<std::size_t> placeDe(const TSerieProfil& serie, std::size_t index);

// How the profile's line reaches a vertex from the one before.
enum class TArrivee : std::uint8_t {
    ligne,   // along the ride
    trou,    // not at all: a gap in the ride, or a point without elevation between
    raccord, // along a straight line that the output writes
};

// What is drawn of the series at a given scale: consecutive points that fall in one column of
// `largeurColonne` metres become one vertex holding their lowest and highest elevations, and
// the gradient of the ride there, measured over the column and at least `longueurPente` metres
// around it so that a short column does not show the noise of the elevations.
struct TSommetProfil {
    double distance; // of the column's first point
    float min;
    float max;
    TArrivee arrivee;
    std::optional<double> pente; // rise over run; none where an elevation is missing around it
};
inline constexpr double longueurPente = 200; // metres
[[nodiscard]] std::vector<TSommetProfil> sommetsProfil(const TSerieProfil& serie,
                                                       double largeurColonne);

// The classes of gradient that the profile tells apart, climbing and descending alike: under
// 3 %, from 3 to 6 %, from 6 to 9 %, 9 % and more; their rank from 0 for climbing, from -1 (under
// 3 %) to -4 for descending.
inline constexpr int classesPente = 4;
[[nodiscard]] int classePente(double pente);
