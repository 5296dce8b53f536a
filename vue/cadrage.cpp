#include "vue/cadrage.h"

#include "geometrie/geometrie_trace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// At the deepest zoom a pixel still holds a whole unit of the track's plane: lines drawn
// there are exact, not steps of several pixels.
static_assert(TCadrage::echelleMax <= TGeometrie::unitesParMonde);

TCadrage::TCadrage(TPlan centre, double echelle, QSizeF taille)
    : centre_(centre), echelle_(std::clamp(echelle, echelleMin, echelleMax)), taille_(taille) {
    gardeCentre();
}

TCadrage TCadrage::ajuste(TPlan min, TPlan max, QSizeF taille, const QRectF& zone) {
    const double largeur = std::max(1.0, zone.width());
    const double hauteur = std::max(1.0, zone.height());
    const double etendueX = max.x - min.x;
    const double etendueY = max.y - min.y;
    // One place alone: about 250 m across the view, whatever its size.
    double echelle = echelleMax / 8;
    if (etendueX > 0 || etendueY > 0) {
        echelle = std::min(etendueX > 0 ? largeur / etendueX : echelleMax,
                           etendueY > 0 ? hauteur / etendueY : echelleMax);
    }
    echelle = std::clamp(echelle, echelleMin, echelleMax);
    // The box's middle stands at the zone's centre, which may be off the view's.
    const QPointF ecart = zone.center() - QPointF(taille.width() / 2, taille.height() / 2);
    return {{(min.x + max.x) / 2 - ecart.x() / echelle, (min.y + max.y) / 2 - ecart.y() / echelle},
            echelle,
            taille};
}

QPointF TCadrage::pixel(TPlan place) const {
    return {(place.x - centre_.x) * echelle_ + taille_.width() / 2,
            (place.y - centre_.y) * echelle_ + taille_.height() / 2};
}

TPlan TCadrage::plan(QPointF pixel) const {
    return {centre_.x + (pixel.x() - taille_.width() / 2) / echelle_,
            centre_.y + (pixel.y() - taille_.height() / 2) / echelle_};
}

void TCadrage::zoome(QPointF autour, double facteur) {
    const TPlan fixe = plan(autour);
    echelle_ = std::clamp(echelle_ * facteur, echelleMin, echelleMax);
    const TPlan apres = plan(autour);
    centre_ = {centre_.x + fixe.x - apres.x, centre_.y + fixe.y - apres.y};
    gardeCentre();
}

void TCadrage::deplace(QPointF decalage) {
    centre_ = {centre_.x - decalage.x() / echelle_, centre_.y - decalage.y() / echelle_};
    gardeCentre();
}

void TCadrage::gardeCentre() {
    centre_ = {std::clamp(centre_.x, centreMin.x, centreMax.x),
               std::clamp(centre_.y, centreMin.y, centreMax.y)};
}

// Web Mercator stretches by 1 / cos(latitude).
double TCadrage::metresParPixel() const {
    const double latitude = deprojette(centre_).lat * std::numbers::pi / 180;
    return 2 * std::numbers::pi * rayonTerre * std::cos(latitude) / echelle_;
}
