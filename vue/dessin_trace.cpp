#include "vue/dessin_trace.h"

#include <algorithm>
#include <cmath>

QPolygonF ligneDecimee(const TGeometrie& geometrie, const TCadrage& cadrage,
                       const QRectF& visible) {
    // Pixels straight from the integer units: a multiplication and an addition a coordinate.
    const double facteur = cadrage.echelle() / TGeometrie::unitesParMonde;
    const QPointF origine = cadrage.pixel({-1, -1}); // where unit 0 falls
    // Wider than the view by more than a click's reach, so that no line left out could be
    // picked from inside it.
    const QRectF large = visible.adjusted(-16, -16, 16, 16);
    const auto dehors = [&large](QPointF p) {
        return p.x() < large.left() || p.x() > large.right() || p.y() < large.top() ||
               p.y() > large.bottom();
    };
    // The pixel a point falls in; far beyond the view all points fall in its edge's pixels,
    // which is enough to leave them out.
    const auto pixelEntier = [](double v) {
        return static_cast<std::int64_t>(std::clamp(v, -1e15, 1e15) + 1e15);
    };
    QPolygonF ligne;
    QPointF dernier;
    std::int64_t dernierX = 0;
    std::int64_t dernierY = 0;
    std::optional<QPointF> enAttente; // the last point left out outside the view
    for (const TPointEntier position : geometrie.positions()) {
        if (position == sansPosition) {
            continue;
        }
        const QPointF ici(position.x * facteur + origine.x(), position.y * facteur + origine.y());
        const std::int64_t x = pixelEntier(ici.x());
        const std::int64_t y = pixelEntier(ici.y());
        if (!ligne.isEmpty() && x == dernierX && y == dernierY) {
            continue;
        }
        dernierX = x;
        dernierY = y;
        if (ligne.isEmpty()) {
            ligne << ici;
            dernier = ici;
            continue;
        }
        // The straight line from the last point kept cannot enter the view: this point can
        // wait, unless the track comes back into view after it.
        if (dehors(ici) && dehors(dernier) &&
            !QRectF(dernier, ici).normalized().intersects(large)) {
            enAttente = ici;
            continue;
        }
        if (enAttente) {
            ligne << *enAttente;
            enAttente.reset();
        }
        ligne << ici;
        dernier = ici;
    }
    if (enAttente) {
        ligne << *enAttente;
    }
    return ligne;
}

std::optional<QPointF> piedSurLigne(const QPolygonF& ligne, QPointF pixel, double rayon) {
    std::optional<QPointF> pied;
    double meilleur = rayon * rayon;
    const auto essaie = [&](QPointF candidat) {
        const QPointF ecart = candidat - pixel;
        const double carre = QPointF::dotProduct(ecart, ecart);
        if (carre <= meilleur) {
            meilleur = carre;
            pied = candidat;
        }
    };
    if (ligne.size() == 1) {
        essaie(ligne.front());
    }
    for (qsizetype i = 1; i < ligne.size(); ++i) {
        const QPointF a = ligne[i - 1];
        const QPointF segment = ligne[i] - a;
        const double longueur = QPointF::dotProduct(segment, segment);
        const double t =
            longueur == 0
                ? 0
                : std::clamp(QPointF::dotProduct(pixel - a, segment) / longueur, 0.0, 1.0);
        essaie(a + segment * t);
    }
    return pied;
}

std::vector<TFleche> fleches(const QPolygonF& ligne, double pas) {
    std::vector<TFleche> resultat;
    double avant = pas / 2; // length left before the next arrow
    for (qsizetype i = 1; i < ligne.size(); ++i) {
        const QPointF segment = ligne[i] - ligne[i - 1];
        const double longueur = std::hypot(segment.x(), segment.y());
        if (longueur == 0) {
            continue;
        }
        const QPointF direction = segment / longueur;
        double parcouru = 0;
        while (parcouru + avant <= longueur) {
            parcouru += avant;
            resultat.push_back({ligne[i - 1] + direction * parcouru, direction});
            avant = pas;
        }
        avant -= longueur - parcouru;
    }
    return resultat;
}
