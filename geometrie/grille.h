#pragma once

#include "track/memoire.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A place on the plane in integer units (see TGeometrie); a point without position holds
// sansPosition.
struct TPointEntier {
    std::uint32_t x;
    std::uint32_t y;

    friend bool operator==(TPointEntier, TPointEntier) = default;
};
inline constexpr TPointEntier sansPosition{UINT32_MAX, UINT32_MAX};

// The positioned points sorted into square cells over their bounding box, so that the point
// nearest to a place is found by looking at a few cells around it rather than at every point.
class TGrille {
public:
    TGrille() = default;
    explicit TGrille(std::span<const TPointEntier> positions);

    // The index of the point of `positions` (those the grid was built from) nearest to (x, y),
    // in integer units and by straight distance on the plane, if one lies within `rayon`; the
    // lowest index among equally near ones.
    [[nodiscard]] std::optional<std::uint32_t>
    plusProcheSurPlan(std::span<const TPointEntier> positions, double x, double y,
                      double rayon) const;

private:
    [[nodiscard]] std::size_t colonne(double x) const;
    [[nodiscard]] std::size_t ligne(double y) const;

    double minX_ = 0;
    double minY_ = 0;
    double cote_ = 1; // of a cell, in units
    std::size_t colonnes_ = 0;
    std::size_t lignes_ = 0;
    std::vector<std::uint32_t> debuts_; // where each cell's points begin in indices_
    // The positioned points, cell by cell, in file order.
    std::vector<std::uint32_t, TAllocateurBrut<std::uint32_t>> indices_;
};
