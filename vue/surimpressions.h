#pragma once

#include "vue/textes_vue.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>

// What the view draws over the track and the map, each from plain values: markers, the scale
// bar, the bands of text above and below, the map's credit.

// The height of a band of one line of text.
[[nodiscard]] int hauteurBandeau(const QFontMetrics& mesures);

// Where the markers go: the start and the end of the track (one marker for both when they
// meet, as a loop's do), and the new start when one is chosen.
struct TMarqueurs {
    QPointF depart;
    QPointF arrivee;
    std::optional<QPointF> nouveauDepart = {};
    QString etiquetteNouveauDepart = QStringLiteral("Nouveau départ");
};
void peintMarqueurs(QPainter& peintre, const TMarqueurs& marqueurs, double largeurVue);

// A scale bar of a round length of about 120 pixels, its left end at `debut`.
void peintEchelle(QPainter& peintre, QPointF debut, double metresParPixel);

// The texts of the bands: above, the loop check and on a line of its own the segments note;
// below, one line, `discret` when it is a hint or a state rather than the point's information.
struct TBandeaux {
    TTexteBoucle boucle;
    QString segments;
    QString bas;
    bool discret = true;
};
void peintBandeaux(QPainter& peintre, const QRect& vue, const TBandeaux& bandeaux,
                   const QPalette& palette);

// The map's credit, in a box whose bottom-right corner is at `coin`.
void peintAttribution(QPainter& peintre, QPointF coin, const QString& texte,
                      const QPalette& palette);

// The point under the mouse on the elevation profile, shown on the map.
void peintPointSurvole(QPainter& peintre, QPointF centre);
