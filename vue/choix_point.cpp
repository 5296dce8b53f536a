#include "vue/choix_point.h"

#include <Qt>

#include <algorithm>
#include <cmath>

std::optional<QPointF> piedSurLigne(const QPolygonF& ligne, QPointF pixel, double portee) {
    std::optional<QPointF> pied;
    double meilleur = portee * portee;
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

std::optional<std::size_t> pointPres(const TGeometrie& geometrie, const TCadrage& cadrage,
                                     const std::vector<QPolygonF>& lignes, QPointF pixel,
                                     double portee) {
    std::optional<QPointF> pied;
    double portant = portee;
    for (const QPolygonF& ligne : lignes) {
        if (const std::optional<QPointF> ici = piedSurLigne(ligne, pixel, portant)) {
            pied = ici;
            portant = std::hypot(ici->x() - pixel.x(), ici->y() - pixel.y());
        }
    }
    if (!pied) {
        return std::nullopt;
    }
    // Within a world width of the foot: the line passes through positioned points only.
    return geometrie.plusProcheSurPlan(cadrage.plan(*pied), 1);
}

std::optional<int> pointApresTouche(int touche, int choisi, int nombre) {
    if (nombre <= 0) {
        return std::nullopt;
    }
    const int centieme = std::max(1, nombre / 100);
    int pas = 0;
    switch (touche) {
    case Qt::Key_Left:
        pas = -1;
        break;
    case Qt::Key_Right:
        pas = 1;
        break;
    case Qt::Key_PageUp:
        pas = -centieme;
        break;
    case Qt::Key_PageDown:
        pas = centieme;
        break;
    default:
        return std::nullopt;
    }
    return std::clamp(std::max(choisi, 0) + pas, 0, nombre - 1);
}
