#include "vue/dessin_profil.h"

#include "geometrie/texte_nombre.h"
#include "vue/graduations.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double hauteurMinimale = 40;     // metres of elevation the strip shows at least
constexpr double margeAltitude = 0.08;     // of the range, above and below the line
constexpr int opaciteAire = 70;            // of the area under the line, out of 255
constexpr int graduationsMax = 3;          // values on the elevation axis
constexpr double pixelsParGraduation = 90; // across, between two values of distance
constexpr double rayonCurseur = 4;
constexpr int ecartTexte = 4; // pixels between an axis and its values

QString texte(double valeur, double pas, const char* unite) {
    // A step below 1 needs a decimal: 0,5 km.
    return QString::fromStdString(texteNombre(valeur, pas < 1 ? 1 : 0)) + QLatin1String(unite);
}

} // namespace

TEchelleProfil::TEchelleProfil(const QRectF& zone, double longueur, double altitudeMin,
                               double altitudeMax)
    : zone_(zone), longueur_(longueur > 0 ? longueur : 1), min_(altitudeMin),
      max_(altitudeMax > altitudeMin ? altitudeMax : altitudeMin + 1) {}

double TEchelleProfil::x(double distance) const {
    return zone_.left() + distance / longueur_ * zone_.width();
}

double TEchelleProfil::distance(double x) const {
    return (x - zone_.left()) / zone_.width() * longueur_;
}

double TEchelleProfil::y(double altitude) const {
    return zone_.bottom() - (altitude - min_) / (max_ - min_) * zone_.height();
}

TEchelleProfil echelleProfil(const QRectF& zone, const TSerieProfil& serie, double min,
                             double max) {
    const double longueur = serie.points.empty() ? 0 : serie.points.back().distance;
    const double milieu = (min + max) / 2;
    const double demi = std::max((max - min) * (1 + 2 * margeAltitude), hauteurMinimale) / 2;
    return {zone, longueur, milieu - demi, milieu + demi};
}

std::vector<QPolygonF> lignesProfil(const std::vector<TSommetProfil>& sommets,
                                    const TEchelleProfil& echelle) {
    std::vector<QPolygonF> lignes;
    for (const TSommetProfil& sommet : sommets) {
        if (sommet.apresTrou || lignes.empty()) {
            lignes.emplace_back();
        }
        const double x = echelle.x(sommet.distance);
        lignes.back() << QPointF(x, echelle.y(sommet.min));
        if (sommet.max != sommet.min) {
            lignes.back() << QPointF(x, echelle.y(sommet.max));
        }
    }
    return lignes;
}

void peintProfil(QPainter& peintre, const std::vector<QPolygonF>& lignes,
                 const TEchelleProfil& echelle, std::optional<double> jonction,
                 const QPalette& palette) {
    const QColor couleur = palette.color(QPalette::Highlight);
    QColor aire = couleur;
    aire.setAlpha(opaciteAire);
    const double bas = echelle.zone().bottom();
    for (const QPolygonF& ligne : lignes) {
        QPolygonF surface = ligne;
        surface << QPointF(ligne.back().x(), bas) << QPointF(ligne.front().x(), bas);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(aire);
        peintre.drawPolygon(surface);
        peintre.setPen(QPen(couleur, ligne.size() == 1 ? 3 : 1.5));
        peintre.drawPolyline(ligne);
        if (ligne.size() == 1) {
            peintre.drawPoint(ligne.front());
        }
    }
    if (jonction) {
        const double x = echelle.x(*jonction);
        peintre.setPen(QPen(palette.color(QPalette::Text), 1, Qt::DashLine));
        peintre.drawLine(QPointF(x, echelle.zone().top()), QPointF(x, bas));
    }
}

void peintAxes(QPainter& peintre, const TEchelleProfil& echelle, const QPalette& palette) {
    const QRectF& zone = echelle.zone();
    const QFontMetrics mesures = peintre.fontMetrics();
    QColor trait = palette.color(QPalette::Text);
    trait.setAlpha(60);
    peintre.setBrush(Qt::NoBrush);
    const std::vector<double> altitudes =
        graduations(echelle.altitudeMin(), echelle.altitudeMax(), graduationsMax);
    const double pasAltitude = altitudes.size() > 1 ? altitudes[1] - altitudes[0] : 1;
    for (const double altitude : altitudes) {
        const double y = echelle.y(altitude);
        peintre.setPen(trait);
        peintre.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
        peintre.setPen(palette.color(QPalette::Text));
        peintre.drawText(
            QRectF(0, y - mesures.height() / 2.0, zone.left() - ecartTexte, mesures.height()),
            Qt::AlignRight | Qt::AlignVCenter, texte(altitude, pasAltitude, " m"));
    }
    const double kilometres = echelle.longueur() / 1000;
    const std::vector<double> distances = graduations(
        0, kilometres, std::max(1, static_cast<int>(zone.width() / pixelsParGraduation)));
    const double pasDistance = distances.size() > 1 ? distances[1] - distances[0] : 1;
    for (const double km : distances) {
        const double x = echelle.x(km * 1000);
        peintre.setPen(trait);
        peintre.drawLine(QPointF(x, zone.top()), QPointF(x, zone.bottom()));
        peintre.setPen(palette.color(QPalette::Text));
        const QString valeur = texte(km, pasDistance, " km");
        const double largeur = mesures.horizontalAdvance(valeur);
        // The last value stays within the zone rather than past its right edge.
        const double gauche = std::min(x - largeur / 2, zone.right() - largeur);
        peintre.drawText(QRectF(std::max(gauche, zone.left()), zone.bottom() + ecartTexte / 2.0,
                                largeur + 1, mesures.height()),
                         Qt::AlignCenter, valeur);
    }
}

void peintCurseur(QPainter& peintre, const TEchelleProfil& echelle, double distance,
                  std::optional<double> altitude, const QPalette& palette) {
    const double x = echelle.x(distance);
    peintre.setPen(QPen(palette.color(QPalette::Text), 1));
    peintre.drawLine(QPointF(x, echelle.zone().top()), QPointF(x, echelle.zone().bottom()));
    if (altitude) {
        peintre.setPen(QPen(palette.color(QPalette::Base), 2));
        peintre.setBrush(palette.color(QPalette::Text));
        peintre.drawEllipse(QPointF(x, echelle.y(*altitude)), rayonCurseur, rayonCurseur);
    }
}
