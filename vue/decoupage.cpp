#include "vue/decoupage.h"

#include <algorithm>

// Liang and Barsky's clipping: each side of the rectangle bounds the fractions from one end.
std::optional<TPartie> partieDans(QPointF a, QPointF b, const QRectF& rectangle) {
    const QPointF d = b - a;
    TPartie partie{0, 1};
    // Keeps the fractions t for which p·t <= q.
    const auto borne = [&partie](double p, double q) {
        if (p == 0) {
            return q >= 0;
        }
        const double t = q / p;
        if (p < 0) {
            partie.entree = std::max(partie.entree, t);
        } else {
            partie.sortie = std::min(partie.sortie, t);
        }
        return partie.entree <= partie.sortie;
    };
    if (borne(-d.x(), a.x() - rectangle.left()) && borne(d.x(), rectangle.right() - a.x()) &&
        borne(-d.y(), a.y() - rectangle.top()) && borne(d.y(), rectangle.bottom() - a.y())) {
        return partie;
    }
    return std::nullopt;
}
