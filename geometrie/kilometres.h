#pragma once

#include "geometrie/profil.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How far along a ride a point lies, as the list of starts and the command line tell it and take
// it: along the series of the ride that the output writes (see TSerieProfil), only what is
// ridden counted, as the view measures. Everything that says or reads a point's kilometre goes
// through here.

// The metres along the ride to the point `index`, where it is first written; none for a point
// that the ride does not hold (no position, or another track).
[[nodiscard]] std::optional<double> distanceLeLong(const TSerieProfil& serie, std::size_t index);

// The metres along the whole ride; 0 when no point has a position.
[[nodiscard]] double longueurLeLong(const TSerieProfil& serie);

// The point of the ride whose distance along it is nearest to `metres`, the first written among
// equally near ones; none when no point has a position, or when `metres` is negative or lies
// beyond the ride's length by more than 50 m, half of the tenth of a kilometre that texteKm
// shows: the last point's own text always picks it.
[[nodiscard]] std::optional<std::size_t> pointALaDistance(const TSerieProfil& serie, double metres);

// A distance along the track as the list of starts writes it: "km 25,5", in kilometres with
// one decimal, in the form of texteNombre.
[[nodiscard]] std::string texteKm(double metres);

// A distance along the track typed in the list of starts, in metres: "km 25,5", "25,5 km",
// "km 25.5", "25 km", in any case, with blanks (no-break spaces among them) anywhere or none;
// none for any other text.
[[nodiscard]] std::optional<double> litKm(std::string_view texte);
