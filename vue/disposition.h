#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// Where the view puts its bands and boxes, from its size and what they say. Every box lies in
// the view and none covers another; a text too long for its line wraps onto more lines rather
// than being cut, and its band grows to hold it. The scale bar goes bottom left, the map's box
// and its credit bottom right, the scale bar above them when the view is too narrow for both.
struct TContenuVue {
    QString boucle;
    QString segments;
    QString bas;
    QString echelle;            // the scale bar's length in words, "200 m"
    double longueurEchelle = 0; // its length in pixels
    std::optional<QSize> caseCarte = {};
    QString attribution = {}; // the map's credit, empty while no map shows
};

struct TDisposition {
    QRect bandeauHaut;
    QRect texteBoucle;
    QRect texteSegments;
    QRect bandeauBas;
    QRect texteBas;
    QRect echelle;      // the scale bar's box
    QRect texteEchelle; // its length in words
    QRect barreEchelle; // the bar, as wide as the length it stands for
    QRect caseCarte;    // empty without a map
    QRect attribution;  // empty without a credit
    QRect texteAttribution;
    // The markers' labels, placed by the view once it knows where its markers are.
    std::vector<QRectF> etiquettes = {};
    // The waypoints in the view, and their names' places (none: left out, or no name).
    std::vector<QPointF> drapeaux = {};
    std::vector<std::optional<QRectF>> nomsDrapeaux = {};

    // The boxes that the marker labels keep clear of.
    [[nodiscard]] std::vector<QRect> boites() const;
};

[[nodiscard]] TDisposition disposition(QSize vue, const QFontMetrics& mesures,
                                       const TContenuVue& contenu);

// Pixels around a text in its band or box.
constexpr int margeBandeau = 8;
