#pragma once

#include <string>

// A distance as the French interface shows it: whole metres below a kilometre ("35 m"), else
// kilometres with one decimal, in the form of texteNombre ("12,4 km", "1 234,6 km").
[[nodiscard]] std::string texteDistance(double metres);
