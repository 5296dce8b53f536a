#pragma once

#include "indications/indication.h"
#include "track/commun.h"

#include <vector>

// The turn instructions of a file read, each list in the order of its first instruction in the
// file: its waypoints of each form (wherever they stand), each OsmAnd route, each comment
// block. They are looked for in the text around the points: before the first, after the last,
// and between two segments or tracks; the text between two points of one segment is theirs.
[[nodiscard]] std::vector<TListeIndications> indicationsDe(const TListePoints& points,
                                                           const TTrace& autour);
