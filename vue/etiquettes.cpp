#include "vue/etiquettes.h"

#include <algorithm>
#include <array>

namespace {

constexpr double ecartEtiquette = 4;     // pixels between a marker's edge and its label
constexpr double aireNegligeable = 1e-6; // square pixels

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

// How much of `place` is covered or lies outside the view; 0 for a free place. Less than
// aireNegligeable is nothing but rounding: a place at fractional pixels, wholly in the view,
// differs by a trace from its intersection with the view.
double recouvrement(const QRectF& place, const QRectF& vue, const std::vector<QRectF>& pris) {
    double total = aire(place) - aire(place.intersected(vue));
    for (const QRectF& autre : pris) {
        total += aire(place.intersected(autre));
    }
    return total < aireNegligeable ? 0 : total;
}

// The first of the eight places that covers nothing, or none.
std::optional<QRectF> premiereLibre(const TEtiquette& etiquette, const QRectF& vue,
                                    const std::vector<QRectF>& pris, double rayon) {
    for (const QRectF& autour : places(etiquette.marqueur, etiquette.taille, rayon)) {
        // Moved into the view first: a label is never cut by its edge.
        const QRectF place = dansVue(autour, vue);
        if (recouvrement(place, vue, pris) == 0) {
            return place;
        }
    }
    return std::nullopt;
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
    for (const std::optional<QRectF>& place :
         placeEtiquettesSiLibres(etiquettes, vue, std::move(pris), rayonMarqueur)) {
        placees.push_back(place.value_or(QRectF()));
    }
    return placees;
}

std::vector<std::optional<QRectF>>
placeEtiquettesSiLibres(const std::vector<TEtiquette>& etiquettes, const QRectF& vue,
                        std::vector<QRectF> pris, double rayonMarqueur) {
    std::vector<std::optional<QRectF>> placees;
    for (const TEtiquette& etiquette : etiquettes) {
        placees.push_back(premiereLibre(etiquette, vue, pris, rayonMarqueur));
        if (placees.back()) {
            pris.push_back(*placees.back());
        }
    }
    return placees;
}
