#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

// The part of the segment from `a` to `b` that lies in a rectangle, as fractions of its length
// (0 at a, 1 at b).
struct TPartie {
    double entree;
    double sortie;
};

// The part of the segment in `rectangle`, none when it misses it. Lines and arrows are cut to
// the view with it, so that the work and the painter's coordinates stay in proportion to what
// shows, however far beyond the view a zoomed-in line runs.
[[nodiscard]] std::optional<TPartie> partieDans(QPointF a, QPointF b, const QRectF& rectangle);
