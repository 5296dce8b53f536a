#pragma once

#include "track/commun.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Points of one file read, from `debut` to just before `fin`, in file order.
struct TPlagePoints {
    std::size_t debut = 0;
    std::size_t fin = 0;

    [[nodiscard]] bool contient(std::size_t i) const { return debut <= i && i < fin; }
    // Within the `nombre` points of a file.
    [[nodiscard]] TPlagePoints dans(std::size_t nombre) const {
        return {std::min(debut, nombre), std::min(fin, nombre)};
    }
    friend bool operator==(const TPlagePoints&, const TPlagePoints&) = default;
};

// Every point of any file, once taken within its points.
inline constexpr TPlagePoints tousLesPoints{0, SIZE_MAX};

// The points of one track and how many of its segments hold them: what a new start turns round.
// A route file counts as one track whose routes are its segments, and so does a file whose
// points stand in no track.
struct TTracePoints {
    TPlagePoints points;
    int segments = 0;

    friend bool operator==(const TTracePoints&, const TTracePoints&) = default;
};

// The tracks that hold points, in file order: every point stands in one of them.
[[nodiscard]] std::vector<TTracePoints> tracesAvecPoints(const TTrace& autour,
                                                         std::size_t nombrePoints);

// The points of each segment that holds some (of a route file, each route), in file order; a
// file whose points stand in no track is one segment.
[[nodiscard]] std::vector<TPlagePoints> segmentsDuFichier(const TTrace& autour,
                                                          std::size_t nombrePoints);

// The one of `traces` (not empty, in file order, each with its `points`) that holds the point
// `index`.
template <class Trace>
[[nodiscard]] const Trace& traceDuPoint(const std::vector<Trace>& traces, std::size_t index) {
    const auto apres =
        std::upper_bound(traces.begin(), traces.end(), index,
                         [](std::size_t i, const Trace& t) { return i < t.points.debut; });
    // In a file whose groups stand one within another (which no action writes) a point may
    // stand before the first track.
    return apres == traces.begin() ? traces.front() : *(apres - 1);
}
