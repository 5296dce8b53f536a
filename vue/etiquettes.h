#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// Where the markers' labels go. Each label in turn takes the first place around its marker,
// of eight tried in order and each moved into the view if need be, that covers neither a box,
// a marker, nor a label placed before it; when every place covers something, the label is
// left out (an empty rectangle) rather than drawn over another. No label is cut by the view's
// edge.
struct TEtiquette {
    QPointF marqueur;
    QSizeF taille;
};

[[nodiscard]] std::vector<QRectF> placeEtiquettes(const std::vector<TEtiquette>& etiquettes,
                                                  const QRectF& vue,
                                                  const std::vector<QRectF>& boites,
                                                  double rayonMarqueur);

// The same for labels placed after those, clear of `pris` (the markers, their labels): none
// for a label left out.
[[nodiscard]] std::vector<std::optional<QRectF>>
placeEtiquettesSiLibres(const std::vector<TEtiquette>& etiquettes, const QRectF& vue,
                        std::vector<QRectF> pris, double rayonMarqueur);
