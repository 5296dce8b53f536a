#include "vue/etiquettes.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr double ecartEtiquette = 4; // pixels between a marker's edge and its label

// The eight places around a marker, nearest first: right, left, above, below, then the
// corners.
std::array<QRectF, 8> places(QPointF centre, QSizeF taille, double rayon) {
    const double e = rayon + ecartEtiquette;
    const double w = taille.width();
    const double h = taille.height();
    const double x = centre.x();
    const double y = centre.y();
    return {QRectF(x + e, y - h / 2, w, h),     QRectF(x - e - w, y - h / 2, w, h),
            QRectF(x - w / 2, y - e - h, w, h), QRectF(x - w / 2, y + e, w, h),
            QRectF(x + e, y - e - h, w, h),     QRectF(x - e - w, y - e - h, w, h),
            QRectF(x + e, y + e, w, h),         QRectF(x - e - w, y + e, w, h)};
}

// `place` moved in just enough to lie in `vue`, its top left corner kept in when it is larger.
QRectF dansVue(QRectF place, const QRectF& vue) {
    place.moveLeft(std::max(vue.left(), std::min(place.left(), vue.right() - place.width())));
    place.moveTop(std::max(vue.top(), std::min(place.top(), vue.bottom() - place.height())));
    return place;
}

double aire(const QRectF& r) {
    return r.isEmpty() ? 0 : r.width() * r.height();
}

// How much of `place` is covered or lies outside the view; 0 for a free place.
double recouvrement(const QRectF& place, const QRectF& vue, const std::vector<QRectF>& pris) {
    double total = aire(place) - aire(place.intersected(vue));
    for (const QRectF& autre : pris) {
        total += aire(place.intersected(autre));
    }
    return total;
}

} // namespace

std::vector<QRectF> placeEtiquettes(const std::vector<TEtiquette>& etiquettes, const QRectF& vue,
                                    const std::vector<QRectF>& boites, double rayonMarqueur) {
    std::vector<QRectF> pris = boites;
    for (const TEtiquette& etiquette : etiquettes) {
        pris.emplace_back(etiquette.marqueur - QPointF(rayonMarqueur, rayonMarqueur),
                          QSizeF(2 * rayonMarqueur, 2 * rayonMarqueur));
    }
    std::vector<QRectF> placees;
    for (const TEtiquette& etiquette : etiquettes) {
        QRectF meilleure;
        double moindre = std::numeric_limits<double>::infinity();
        for (const QRectF& autour : places(etiquette.marqueur, etiquette.taille, rayonMarqueur)) {
            // Moved into the view first: a label is never cut by its edge.
            const QRectF place = dansVue(autour, vue);
            const double couvert = recouvrement(place, vue, pris);
            if (couvert < moindre) {
                moindre = couvert;
                meilleure = place;
            }
            if (couvert == 0) {
                break;
            }
        }
        placees.push_back(meilleure);
        pris.push_back(meilleure);
    }
    return placees;
}
