#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// Where the markers' labels go. Each label in turn takes the first place around its marker,
// of eight tried in order and each moved into the view if need be, that covers neither a box,
// a marker, nor a label placed before it; when every place covers something, the one that
// covers least. No label is cut by the view's edge.
struct TEtiquette {
    QPointF marqueur;
    QSizeF taille;
};

[[nodiscard]] std::vector<QRectF> placeEtiquettes(const std::vector<TEtiquette>& etiquettes,
                                                  const QRectF& vue,
                                                  const std::vector<QRectF>& boites,
                                                  double rayonMarqueur);

// Labels that may be left out, placed after those: each in turn takes the first of the eight
// places around its marker (each moved into the view) that covers nothing of `pris` nor a
// label placed before it, or none when every place covers something: rather than cover the
// markers, their labels or another such label, it is not shown.
[[nodiscard]] std::vector<std::optional<QRectF>>
placeEtiquettesSiLibres(const std::vector<TEtiquette>& etiquettes, const QRectF& vue,
                        std::vector<QRectF> pris, double rayonMarqueur);
