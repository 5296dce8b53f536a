#pragma once

#include "geometrie/geometrie_trace.h"
#include "vue/cadrage.h"

#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <vector>

// The positioned points of the track in pixels, in file order, as few as the drawing needs: a
// point is kept when it falls in another pixel than the last one kept, and a run of points
// outside `visible` is reduced to its ends when nothing of it can cross the view. A million
// points then cost a few thousand vertices.
[[nodiscard]] QPolygonF ligneDecimee(const TGeometrie& geometrie, const TCadrage& cadrage,
                                     const QRectF& visible);

// The place of the line nearest to `pixel`, if the line passes within `rayon` pixels of it.
[[nodiscard]] std::optional<QPointF> piedSurLigne(const QPolygonF& ligne, QPointF pixel,
                                                  double rayon);

// An arrow along the line: its place and the direction of travel (a unit vector).
struct TFleche {
    QPointF place;
    QPointF direction;
};

// Arrows every `pas` pixels along the line, the first half a step from its start.
[[nodiscard]] std::vector<TFleche> fleches(const QPolygonF& ligne, double pas);
