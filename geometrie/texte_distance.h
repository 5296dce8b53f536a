#pragma once

#include <string>

// A distance as the French interface shows it: whole metres below a kilometre ("35 m"), else
// kilometres with one decimal and a decimal comma ("12,4 km").
[[nodiscard]] std::string texteDistance(double metres);
