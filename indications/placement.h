#pragma once

#include "indications/indication.h"
#include "track/commun.h"

#include <cstddef>
#include <optional>
#include <vector>

// An instruction farther than this from every point of the file stands on none of its rides.
// Routers place theirs on a point of the track; a waypoint put there by hand may stand a few
// metres off.
inline constexpr double ecartMaximal = 20; // metres

// The point that each instruction of each list stands at, in the lists' order: the point that
// the file gives (an <offset>, a comment's index) when it lies at the instruction's position,
// or else a point at that very position, or else the nearest one within ecartMaximal; none
// when no point is that near. Where the ride passes a junction twice (a loop's start and end,
// a figure of eight), a list's instructions, which follow the ride, take the first such point
// from the one before on.
[[nodiscard]] std::vector<std::vector<std::optional<std::size_t>>>
placeIndications(const std::vector<TListeIndications>& listes, const TPoints& points);
