#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// The file's waypoints on the map: a small flag whose pole stands on the place, and the
// waypoint's name beside it where it covers neither the track's markers, their labels, the
// view's boxes nor another name; a name that finds no free place is left out. They lie under
// the markers.
struct TDrapeau {
    QPointF pied; // where the pole stands, in the view's pixels
    QString nom;  // empty: a flag alone
};

// The box that a flag covers.
[[nodiscard]] QRectF cadreDrapeau(QPointF pied);

// Where the names go, one for each flag (none for a flag without a name, or left out), clear of
// `pris` (the markers, their labels, the boxes), of every flag and of each other.
[[nodiscard]] std::vector<std::optional<QRectF>>
placeNomsDrapeaux(const std::vector<TDrapeau>& drapeaux, const QFontMetrics& mesures,
                  const QRectF& vue, std::vector<QRectF> pris);

void peintDrapeaux(QPainter& peintre, const std::vector<TDrapeau>& drapeaux,
                   const std::vector<std::optional<QRectF>>& noms);
