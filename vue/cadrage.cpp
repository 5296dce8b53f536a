#include "vue/cadrage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TCadrage::TCadrage(TPlan centre, double echelle, QSizeF taille)
    : centre_(centre), echelle_(std::clamp(echelle, echelleMin, echelleMax)), taille_(taille) {}

TCadrage TCadrage::ajuste(TPlan min, TPlan max, QSizeF taille, double marge) {
    // A small view keeps most of its room for the track.
    const double largeur = std::max(1.0, taille.width() - 2 * std::min(marge, taille.width() / 8));
    const double hauteur =
        std::max(1.0, taille.height() - 2 * std::min(marge, taille.height() / 8));
    const double etendueX = max.x - min.x;
    const double etendueY = max.y - min.y;
    // One place alone: about 250 m across the view, whatever its size.
    double echelle = echelleMax / 8;
    if (etendueX > 0 || etendueY > 0) {
        echelle = std::min(etendueX > 0 ? largeur / etendueX : echelleMax,
                           etendueY > 0 ? hauteur / etendueY : echelleMax);
    }
    return {{(min.x + max.x) / 2, (min.y + max.y) / 2}, echelle, taille};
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
}

void TCadrage::deplace(QPointF decalage) {
    centre_ = {centre_.x - decalage.x() / echelle_, centre_.y - decalage.y() / echelle_};
}

// Web Mercator stretches by 1 / cos(latitude).
double TCadrage::metresParPixel() const {
    const double latitude = deprojette(centre_).lat * std::numbers::pi / 180;
    return 2 * std::numbers::pi * rayonTerre * std::cos(latitude) / echelle_;
}
