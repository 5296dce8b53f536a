#pragma once

#include "track/traces_points.h"

#include <array>
#include <cstddef>

// Points that an output writes one after the other: `nombre` of them from `premier`, up the
// file's order or down it.
struct TParcours {
    std::size_t premier = 0;
    std::size_t nombre = 0;
    bool descendant = false;

    // The index of its j-th point.
    [[nodiscard]] std::size_t operator[](std::size_t j) const {
        return descendant ? premier - j : premier + j;
    }
    friend bool operator==(const TParcours&, const TParcours&) = default;
};

// The same points the other way, from its last to its first.
[[nodiscard]] TParcours inverse(TParcours parcours);

// The order of a loop that starts and ends at `depart`, one of the points of `trace`: from it to
// the track's last point, then from the track's first back to it, the chosen point written
// twice. `inverse`: the same ride the other way, the runs in reverse order and each reversed:
// from it down to the track's first point, then from the track's last back down to it.
[[nodiscard]] std::array<TParcours, 2> ordreBoucle(TPlagePoints trace, std::size_t depart,
                                                   bool inverse);
