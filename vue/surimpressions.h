#pragma once

#include "vue/couleurs_vue.h"
#include "vue/disposition.h"
#include "vue/textes_vue.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// What the view draws over the track and the map, each from plain values and the places that
// disposition() gives: markers and their labels, the scale bar, the bands of text above and
// below, the map's credit, the focus frame.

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

// A marker as drawn: a disc, or for the new start a ring that leaves a marker under it in
// sight, with its label.
struct TMarque {
    QPointF centre;
    QColor couleur;
    QColor couleurTexte; // on the label's fixed light box
    QString etiquette;
    bool anneau = false;
};
[[nodiscard]] std::vector<TMarque> marques(const TMarqueurs& marqueurs);
// Where their labels go, clear of each other, of the markers and of `boites`; an empty place
// for a label left out.
[[nodiscard]] std::vector<QRectF> placeEtiquettesMarques(const std::vector<TMarque>& marques,
                                                         const QFontMetrics& mesures,
                                                         const QRectF& vue,
                                                         const std::vector<QRect>& boites);
// The boxes that the markers cover.
[[nodiscard]] std::vector<QRectF> cadresMarques(const std::vector<TMarque>& marques);
void peintMarques(QPainter& peintre, const std::vector<TMarque>& marques,
                  const std::vector<QRectF>& etiquettes);

// A scale bar of a round length (1, 2 or 5 times a power of ten metres) of about 120 pixels.
struct TEchelle {
    double longueur; // pixels
    QString texte;
};
[[nodiscard]] TEchelle echelleRonde(double metresParPixel);
void peintEchelle(QPainter& peintre, const TDisposition& places, const QString& texte,
                  const TCouleursVue& couleurs);

// The texts of the bands: above, the loop check and the segments note; below, one text,
// `discret` when it is a hint or a state rather than the point's information.
struct TBandeaux {
    TTexteBoucle boucle;
    QString segments;
    QString bas;
    bool discret = true;
};
void peintBandeaux(QPainter& peintre, const TDisposition& places, const TBandeaux& bandeaux,
                   const TCouleursVue& couleurs);

void peintAttribution(QPainter& peintre, const TDisposition& places, const QString& texte,
                      const TCouleursVue& couleurs);

// The point under the mouse on the elevation profile, shown on the map.
void peintPointSurvole(QPainter& peintre, QPointF centre);

// The frame that shows the view has the keyboard focus.
void peintFocus(QPainter& peintre, const QRect& vue, const TCouleursVue& couleurs);
