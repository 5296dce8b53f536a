#pragma once

#include "track/commun.h"

#include <optional>
#include <string>

// Values that a point's inner lines may hold, read as an XML reader would give them: the text
// of the first such element that a line holds whole ("<ele>230</ele>"), entities decoded and
// CDATA unwrapped. None when no line holds one.
[[nodiscard]] std::optional<std::string> texteAltitude(const TPoint& point);
[[nodiscard]] std::optional<std::string> texteHeure(const TPoint& point);

// The elevation in metres: the first <ele> read as a number; none when the point has none or
// its text is no number.
[[nodiscard]] std::optional<double> altitude(const TPoint& point);
