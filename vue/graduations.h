#pragma once

#include <vector>

// A round step near `cible` and not above it: 1, 2 or 5 times a power of ten.
[[nodiscard]] double pasRond(double cible);

// The multiples of a round step that fall between `min` and `max`, as many as fit up to
// `nombreMax` and at least one when the range holds a multiple of some step: the values an axis
// is labelled with.
[[nodiscard]] std::vector<double> graduations(double min, double max, int nombreMax);
