#pragma once

#include "geometrie/grille.h"
#include "geometrie/sphere.h"
#include "track/commun.h"
#include "track/memoire.h"
#include "track/traces_points.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

// The geometry of a track's points, built once from their coordinate and elevation texts: where
// each point lies on the Web Mercator plane, how far along the track it is, how high, and which
// point is nearest to a place of the plane. A point whose coordinates are missing, not numbers or
// out of range has no position: it keeps its index, is skipped when drawing and measuring, and is
// never picked. 20 bytes a point: its place in integer units (8), its distance and its elevation
// as floats (4 + 4), its entry in the grid (4).
class TGeometrie {
public:
    TGeometrie() = default;
    explicit TGeometrie(const TPoints& points) : TGeometrie(*construis(points, {})) {}

    // Builds the geometry on every processor; none when `arret` asks to stop before the end.
    // With `pas` above 1, of every pas-th point and the last one only: a sketch of a huge track
    // to draw while its whole geometry is built (its indices are then not the points').
    [[nodiscard]] static std::optional<TGeometrie>
    construis(const TPoints& points, std::stop_token arret, std::size_t pas = 1);

    // Integer units: 2^30 to a world width, the plane shifted one world right and down so that
    // a track crossing the antimeridian stays in one piece (about 4 cm to a unit).
    static constexpr double unitesParMonde = 1 << 30;

    [[nodiscard]] std::size_t taille() const { return positions_.size(); }
    [[nodiscard]] std::size_t nombrePositionnes() const { return positionnes_; }
    [[nodiscard]] bool positionne(std::size_t i) const { return positions_[i] != sansPosition; }
    // Every point's place in integer units (sansPosition for a point without one), for the
    // loops that must go through a million points in a few milliseconds.
    [[nodiscard]] std::span<const TPointEntier> positions() const { return positions_; }
    // The point's place on the plane; for a positioned point only.
    [[nodiscard]] TPlan plan(std::size_t i) const;
    // Metres along the track from the first positioned point; for a positioned point only.
    [[nodiscard]] double distanceDepuisDebut(std::size_t i) const { return distances_[i]; }
    // Every point's elevation in metres, from its first <ele> read as a number (see altitude());
    // NaN for a point that has none. Read here, on every processor, with the coordinates that
    // sit beside it in the file: a million elevations read on their own take longer than a view
    // may wait.
    [[nodiscard]] std::span<const float> altitudes() const { return altitudes_; }
    // The first and the last positioned points; none when no point has a position.
    [[nodiscard]] std::optional<std::size_t> premierPositionne() const { return premier_; }
    [[nodiscard]] std::optional<std::size_t> dernierPositionne() const { return dernier_; }
    // The same among the points of `plage` (a track of the file): the first and the last.
    [[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>>
    extremitesPositionnees(TPlagePoints plage) const;
    // The smallest box of the plane that holds every positioned point.
    [[nodiscard]] TPlan coinMin() const { return coinMin_; }
    [[nodiscard]] TPlan coinMax() const { return coinMax_; }

    // The positioned point nearest to a place of the plane within `rayon` (in world widths),
    // by straight distance on the plane: what is nearest on screen, for picking there. The
    // first in file order among equally near ones.
    [[nodiscard]] std::optional<std::size_t> plusProcheSurPlan(TPlan place, double rayon) const;

private:
    struct TTroncon;
    void construisTroncon(const TPoints& points, std::size_t pas, TTroncon& troncon,
                          const std::stop_token& arret);
    void relieTroncons(const std::vector<TTroncon>& troncons);

    std::vector<TPointEntier, TAllocateurBrut<TPointEntier>> positions_;
    std::vector<float, TAllocateurBrut<float>> distances_;
    std::vector<float, TAllocateurBrut<float>> altitudes_;
    TGrille grille_;
    std::size_t positionnes_ = 0;
    std::optional<std::size_t> premier_;
    std::optional<std::size_t> dernier_;
    TPlan coinMin_;
    TPlan coinMax_;
};
