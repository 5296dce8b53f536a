#pragma once

#include "track/commun.h"
#include "track/structure.h"

#include <span>
#include <string_view>
#include <vector>

// The waypoints of a text: the elements `<wpt>` (with a namespace prefix or not, `<gpx:wpt>`)
// that stand in `intervalles`, the stretches outside the points that hold tags (see
// TStructure), in file order. Comments, CDATA sections, processing instructions and
// declarations are passed over. A waypoint's position is read from its opening tag as a point's
// is; one without a usable position, or never closed, is left out. Its name is the text of its
// first child `<name>` (with any prefix), decoded as a point's label is.
[[nodiscard]] std::vector<TWaypoint> lisWaypoints(std::string_view texte,
                                                  std::span<const TIntervalle> intervalles);
