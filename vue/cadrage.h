#pragma once

#include "geometrie/sphere.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// How the Web Mercator plane is laid on the view: which place of the plane stands at the
// view's centre, and how many pixels a world width takes.
class TCadrage {
public:
    TCadrage() = default;
    TCadrage(TPlan centre, double echelle, QSizeF taille);

    // The whole box from `min` to `max` in a view of `taille`, fitted into `zone`, a part of the
    // view, its aspect kept. A box of no size (one place) is shown at a street's scale.
    [[nodiscard]] static TCadrage ajuste(TPlan min, TPlan max, QSizeF taille, const QRectF& zone);

    [[nodiscard]] QPointF pixel(TPlan place) const;
    [[nodiscard]] TPlan plan(QPointF pixel) const;
    [[nodiscard]] double echelle() const { return echelle_; }
    [[nodiscard]] TPlan centre() const { return centre_; }
    [[nodiscard]] QSizeF taille() const { return taille_; }
    // Metres a pixel at the latitude of the view's centre.
    [[nodiscard]] double metresParPixel() const;

    // Zooms by `facteur`, the place under `autour` staying under it.
    void zoome(QPointF autour, double facteur);
    void deplace(QPointF decalage);
    // The view keeps its centre when its size changes.
    void redimensionne(QSizeF taille) { taille_ = taille; }

    // A world 256 pixels wide, as at a slippy map's zoom 0, up to its zoom 21.
    static constexpr double echelleMin = 256;
    static constexpr double echelleMax = 256.0 * (1 << 21);
    // The view's centre stays within a few worlds of the plane the tracks are laid on (which
    // spans from a world left of the map's to two right of it, for the tracks that cross the
    // antimeridian): however far the user drags, every place in view keeps a finite, exact
    // position, and zoomed out the world can still sit anywhere in a large view.
    static constexpr TPlan centreMin{-4, -3};
    static constexpr TPlan centreMax{6, 4};

    friend bool operator==(const TCadrage&, const TCadrage&) = default;

private:
    void gardeCentre();

    TPlan centre_{0.5, 0.5};
    double echelle_ = echelleMin;
    QSizeF taille_;
};
