#pragma once

#include "track/commun.h"
#include "track/traces_points.h"

#include <optional>
#include <string>
#include <string_view>

// Values that a point's inner lines may hold, read as an XML reader would give them: the text
// of the first such element ("<ele>230</ele>"), over several lines if it spreads, entities
// decoded and CDATA unwrapped. None when the point holds none.
[[nodiscard]] std::optional<std::string> texteAltitude(const TPoint& point);
[[nodiscard]] std::optional<std::string> texteHeure(const TPoint& point);

// The elevation in metres: the first <ele> read as a number; none when the point has none or
// its text is no number.
[[nodiscard]] std::optional<double> altitude(const TPoint& point);

// The value of the point's one time element as written, without the XML blanks around it: a view
// into the point's lines, which an output can write otherwise. None when the point has no time
// element, more than one, or one that is never closed.
[[nodiscard]] std::optional<std::string_view> valeurHeure(const TPoint& point);

// No point of `plage` (a new start's track) holds a time element (a route, a planned track):
// there are no times to recompute.
[[nodiscard]] bool aucuneHeure(const TPoints& points, TPlagePoints plage = tousLesPoints);
