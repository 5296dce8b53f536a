#pragma once

#include "geometrie/profil.h"

#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// Where the elevation profile is drawn: the series' length across `zone`, its elevations from
// `altitudeMin` at the bottom to `altitudeMax` at the top.
class TEchelleProfil {
public:
    TEchelleProfil() = default;
    TEchelleProfil(const QRectF& zone, double longueur, double altitudeMin, double altitudeMax);

    [[nodiscard]] const QRectF& zone() const { return zone_; }
    [[nodiscard]] double x(double distance) const;
    [[nodiscard]] double distance(double x) const;
    [[nodiscard]] double y(double altitude) const;
    [[nodiscard]] double metresParPixel() const { return longueur_ / zone_.width(); }
    [[nodiscard]] double longueur() const { return longueur_; }
    [[nodiscard]] double altitudeMin() const { return min_; }
    [[nodiscard]] double altitudeMax() const { return max_; }

private:
    QRectF zone_{0, 0, 1, 1};
    double longueur_ = 1;
    double min_ = 0;
    double max_ = 1;
};

// The scale for a series whose elevations run from `min` to `max`: a little room above and
// below, and at least a few tens of metres, so that a flat track does not look like a climb.
[[nodiscard]] TEchelleProfil echelleProfil(const QRectF& zone, const TSerieProfil& serie,
                                           double min, double max);

// The profile's line in pixels, one polygon a run along the ride; a vertex that holds a column's
// lowest and highest elevations goes through both. The line breaks at a gap, and the straight
// line that the output writes between two pieces is a run of its own, `raccord`.
struct TTraitProfil {
    QPolygonF ligne;
    bool raccord = false;
};
[[nodiscard]] std::vector<TTraitProfil> traitsProfil(const std::vector<TSommetProfil>& sommets,
                                                     const TEchelleProfil& echelle);

// The colour of a gradient's class (see classePente) over the profile's base colour.
[[nodiscard]] QColor couleurPente(int classe, const QPalette& palette);

// The area under the line, each column in the colour of its gradient; the line, dashed along
// the straight lines the output writes; a dotted mark at each gap, and a dashed one where the
// old end meets the old start.
void peintProfil(QPainter& peintre, const std::vector<TSommetProfil>& sommets,
                 const TEchelleProfil& echelle, std::optional<double> fermeture,
                 const QPalette& palette);

// The climb from `debut` to `fin` metres along, highlighted.
void peintMonteeSurvolee(QPainter& peintre, const TEchelleProfil& echelle, double debut, double fin,
                         const QPalette& palette);

// The legend of the colours, "Montée : < 3 % 3–6 % 6–9 % ≥ 9 %" and the same for descents, on one
// line from `coin`, its top left corner; and how wide that line is.
void peintLegende(QPainter& peintre, QPointF coin, const QPalette& palette);
[[nodiscard]] double largeurLegende(const QFontMetrics& mesures);

// Round values along both axes: kilometres under the zone, metres at its left.
void peintAxes(QPainter& peintre, const TEchelleProfil& echelle, const QPalette& palette);

// A vertical line at `distance` and a dot on the profile at `altitude` when there is one.
void peintCurseur(QPainter& peintre, const TEchelleProfil& echelle, double distance,
                  std::optional<double> altitude, const QPalette& palette);
