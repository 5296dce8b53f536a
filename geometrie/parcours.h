#pragma once

#include "track/ordre_points.h"
#include "track/traces_points.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the output does with the points.
enum class TAction : std::uint8_t {
    lecture,         // none: the file as read
    inversion,       // every point in reverse order
    origine,         // a new start: its track from the chosen point round to it
    origineInversee, // the same the other way: from the chosen point back round to it
};

// The order the output will have: the action, the chosen start (none: the track's first point),
// and the points that a new start turns round, those of the track that holds it.
struct TOrdreSortie {
    TAction action = TAction::origine;
    std::optional<std::size_t> depart = {};
    TPlagePoints trace = tousLesPoints;
};

// How a piece of the ride follows the one before it.
enum class TLien : std::uint8_t {
    trou,      // after a gap: two tracks, or two segments that the output keeps apart
    raccord,   // a straight line from the last segment's end: a new start joins its segments
    fermeture, // a straight line from the track's old end back to its old start
};

// A run of consecutive points of one segment, as the output writes them one after the other.
struct TMorceau {
    TParcours points;
    TLien lien = TLien::trou;

    friend bool operator==(const TMorceau&, const TMorceau&) = default;
};

// The ride that the output writes, in its order: what its figures, its profile and its climbs
// measure. Of the file as read or reversed, every segment of `segments` (the file's, each
// holding points, in file order: see segmentsDuFichier) apart from the others; of a new start,
// its track in the loop's order (see ordreBoucle), its segments joined into one run, the others
// being written as they were. A start outside the track is taken at its nearer end.
[[nodiscard]] std::vector<TMorceau> parcours(std::span<const TPlagePoints> segments,
                                             TOrdreSortie ordre);
