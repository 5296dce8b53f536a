#pragma once

#include "geometrie/geometrie_trace.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How far along the track a point lies, as the list of starts and the command line tell it and
// take it: from the file's first positioned point through each positioned point in file order,
// as the view measures. Everything that says or reads a point's kilometre goes through here.

// The metres along the track to the point `index`; none for a point without a position.
[[nodiscard]] std::optional<double> distanceLeLong(const TGeometrie& geometrie, std::size_t index);

// The metres along the track to its last positioned point; 0 when no point has a position.
[[nodiscard]] double longueurLeLong(const TGeometrie& geometrie);

// The positioned point whose distance along the track is nearest to `metres`, the first in file
// order among equally near ones; none when no point has a position, or when `metres` is
// negative or lies beyond the track's length by more than 50 m, half of the tenth of a
// kilometre that texteKm shows: the last point's own text always picks it.
[[nodiscard]] std::optional<std::size_t> pointALaDistance(const TGeometrie& geometrie,
                                                          double metres);

// A distance along the track as the list of starts writes it: "km 25,5", in kilometres with
// one decimal, in the form of texteNombre.
[[nodiscard]] std::string texteKm(double metres);

// A distance along the track typed in the list of starts, in metres: "km 25,5", "25,5 km",
// "km 25.5", "25 km", in any case, with blanks (no-break spaces among them) anywhere or none;
// none for any other text.
[[nodiscard]] std::optional<double> litKm(std::string_view texte);
