#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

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
