#pragma once

#include "geometrie/geometrie_trace.h"
#include "track/traces_points.h"
#include "vue/cadrage.h"

#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <vector>

// The positioned points of the track (of `plage` of its points) in pixels, in file order, as
// few as the drawing needs: a point is kept when it falls in another pixel than the last one
// kept, and a run of points outside `garde` is reduced to its ends when no straight line between
// them can cross it. A million points then cost a few thousand vertices.
[[nodiscard]] QPolygonF ligneDecimee(const TGeometrie& geometrie, const TCadrage& cadrage,
                                     const QRectF& garde, TPlagePoints plage = tousLesPoints);

// An arrow along the line: its place and the direction of travel (a unit vector).
struct TFleche {
    QPointF place;
    QPointF direction;
};

// Arrows every `pas` pixels along the line, the first half a step from its start; only those
// in `garde` are made, so that a line zoomed in far beyond the view costs what shows of it.
[[nodiscard]] std::vector<TFleche> fleches(const QPolygonF& ligne, double pas, const QRectF& garde);

// The line cut to `rectangle`: the pieces of it that lie inside, in order.
[[nodiscard]] std::vector<QPolygonF> morceauxDans(const QPolygonF& ligne, const QRectF& rectangle);

// The lines and their arrows, in short pieces: a wide line is filled as one shape, and a track
// that crosses itself a thousand times makes that shape costly to fill. Only what lies in
// `visible` is drawn: the lines cut to it, the arrows in it.
void peintLigne(QPainter& peintre, const std::vector<QPolygonF>& lignes,
                const std::vector<TFleche>& fleches, const QRectF& visible, const QColor& couleur);

// How a straight line between two pieces drawn is drawn: `ecrit`, the output writes it (a new
// start joins its segments, and the end back to the start), dashed like the line; `trou`,
// nothing is ridden there, thin and dotted.
enum class TLienDessine { ecrit, trou };
void peintLien(QPainter& peintre, QPointF de, QPointF a, const QColor& couleur, TLienDessine genre);

// A part of the line highlighted over it: the climb the mouse is on.
void peintLigneSurvolee(QPainter& peintre, const QPolygonF& ligne, const QColor& couleur);
