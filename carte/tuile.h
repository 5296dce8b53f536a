#pragma once

#include <tuple>

// One tile of the standard XYZ scheme: at zoom z the world is 2^z tiles across, x from the
// west, y from the north.
struct TTuile {
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TTuile&, const TTuile&) = default;
    friend bool operator<(const TTuile& a, const TTuile& b) {
        return std::tie(a.z, a.x, a.y) < std::tie(b.z, b.x, b.y);
    }
};

inline constexpr int cotePixelsTuile = 256; // a tile's side, in its own pixels
// The deepest zoom that tile servers commonly offer.
inline constexpr int zoomMax = 19;
