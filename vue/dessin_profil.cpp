#include "vue/dessin_profil.h"

#include "langue_qt/texte_traduit.h"

#include "geometrie/texte_nombre.h"
#include "vue/graduations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double hauteurMinimale = 40;     // metres of elevation the strip shows at least
constexpr double margeAltitude = 0.08;     // of the range, above and below the line
constexpr int graduationsMax = 3;          // values on the elevation axis
constexpr double pixelsParGraduation = 90; // across, between two values of distance
constexpr double rayonCurseur = 4;
constexpr int ecartTexte = 4; // pixels between an axis and its values
constexpr qsizetype sommetsParTrait = 64;
// A line of a pixel is drawn by the painter's fast path; a wider one, a column's lowest and
// highest elevations in spikes side by side, costs it some fifteen milliseconds on a long track.
constexpr double epaisseurLigne = 1;
constexpr int opaciteMonteeSurvolee = 60;
constexpr double ecartLegende = 6; // pixels between the legend's items
// How much of each gradient's colour is laid over the base: a light colour on a light base, a
// darker one on a dark base, the classes told apart on both.
constexpr double partCouleurPente = 0.75;
// Climbing from under 3 % to 9 % and more: green, yellow, orange, red; descending: from light
// to dark blue, then violet.
const std::array<QColor, classesPente> couleursMontee = {QColor(120, 190, 90), QColor(240, 200, 40),
                                                         QColor(240, 130, 30), QColor(210, 40, 40)};
const std::array<QColor, classesPente> couleursDescente = {
    QColor(130, 190, 235), QColor(60, 135, 215), QColor(30, 80, 180), QColor(100, 50, 160)};
const std::array<QString, classesPente> textesLegende = {
    QStringLiteral("< 3 %"), QStringLiteral("3–6 %"), QStringLiteral("6–9 %"),
    QStringLiteral("≥ 9 %")};

QString texte(double valeur, double pas, const char* unite) {
    // A step below 1 needs a decimal: 0,5 km.
    return QString::fromStdString(texteNombre(valeur, pas < 1 ? 1 : 0)) + QLatin1String(unite);
}

// Walks the legend from its left edge at `x`, its titles and each class's square and text in
// turn, and gives each square's and text's left edge to `element`; returns where it ends.
template <class Element>
double parcoursLegende(const QFontMetrics& mesures, double x, const Element& element) {
    const double cote = mesures.height() * 0.7;
    for (const bool montee : {true, false}) {
        const QString titre =
            montee ? texteTraduit("Montée\u00A0:") : texteTraduit("Descente\u00A0:");
        element(x, titre, std::optional<int>());
        x += mesures.horizontalAdvance(titre) + ecartLegende;
        for (int rang = 0; rang < classesPente; ++rang) {
            element(x, QString(), std::optional(montee ? rang : -1 - rang));
            x += cote + ecartLegende / 2;
            const QString& texte = textesLegende[static_cast<std::size_t>(rang)];
            element(x, texte, std::optional<int>());
            x += mesures.horizontalAdvance(texte) + ecartLegende;
        }
        x += ecartLegende;
    }
    return x - 2 * ecartLegende;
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

std::vector<TTraitProfil> traitsProfil(const std::vector<TSommetProfil>& sommets,
                                       const TEchelleProfil& echelle) {
    std::vector<TTraitProfil> traits;
    std::optional<QPointF> dernier; // where the line was left, at the last vertex
    for (const TSommetProfil& sommet : sommets) {
        const double x = echelle.x(sommet.distance);
        const QPointF entree(x, echelle.y(sommet.min));
        if (sommet.arrivee == TArrivee::raccord && dernier) {
            traits.push_back({QPolygonF({*dernier, entree}), true});
        }
        if (sommet.arrivee != TArrivee::ligne || traits.empty() || traits.back().raccord) {
            traits.push_back({});
        }
        traits.back().ligne << entree;
        if (sommet.max != sommet.min) {
            traits.back().ligne << QPointF(x, echelle.y(sommet.max));
        }
        dernier = traits.back().ligne.back();
    }
    return traits;
}

QColor couleurPente(int classe, const QPalette& palette) {
    const QColor& couleur = classe >= 0 ? couleursMontee[static_cast<std::size_t>(classe)]
                                        : couleursDescente[static_cast<std::size_t>(-1 - classe)];
    const QColor base = palette.color(QPalette::Base);
    const auto canal = [](int a, int b) {
        return static_cast<int>(std::lround(a * partCouleurPente + b * (1 - partCouleurPente)));
    };
    return {canal(couleur.red(), base.red()), canal(couleur.green(), base.green()),
            canal(couleur.blue(), base.blue())};
}

void peintProfil(QPainter& peintre, const std::vector<TSommetProfil>& sommets,
                 const TEchelleProfil& echelle, std::optional<double> fermeture,
                 const QPalette& palette) {
    const double bas = echelle.zone().bottom();
    // Whole pixels, opaque: columns side by side neither overlap nor leave a seam.
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    const QColor neutre = palette.color(QPalette::Mid);
    for (std::size_t v = 0; v < sommets.size(); ++v) {
        const TSommetProfil& sommet = sommets[v];
        const auto gauche = static_cast<int>(std::lround(echelle.x(sommet.distance)));
        // Up to the next vertex along the ride; a straight line that the output writes, drawn
        // dashed, and a gap have none under them.
        const bool suivi = v + 1 < sommets.size() && sommets[v + 1].arrivee == TArrivee::ligne;
        const int droite =
            suivi ? static_cast<int>(std::lround(echelle.x(sommets[v + 1].distance))) : gauche + 1;
        const auto haut = static_cast<int>(std::lround(echelle.y(sommet.max)));
        peintre.fillRect(QRect(QPoint(gauche, haut),
                               QPoint(std::max(gauche, droite - 1), static_cast<int>(bas))),
                         sommet.pente ? couleurPente(classePente(*sommet.pente), palette) : neutre);
        if (sommet.arrivee == TArrivee::trou && v > 0) {
            peintre.setPen(QPen(palette.color(QPalette::Text), 1, Qt::DotLine));
            peintre.drawLine(QPointF(gauche, echelle.zone().top()), QPointF(gauche, bas));
        }
    }
    peintre.restore();
    const QColor couleur = palette.color(QPalette::Text);
    for (const TTraitProfil& trait : traitsProfil(sommets, echelle)) {
        peintre.setPen(QPen(couleur, trait.ligne.size() == 1 ? 3 : epaisseurLigne,
                            trait.raccord ? Qt::DashLine : Qt::SolidLine));
        if (trait.ligne.size() == 1) {
            peintre.drawPoint(trait.ligne.front());
            continue;
        }
        // In short pieces: a long line of spikes is costly to fill as one shape.
        for (qsizetype debut = 0; debut + 1 < trait.ligne.size(); debut += sommetsParTrait) {
            peintre.drawPolyline(
                trait.ligne.constData() + debut,
                static_cast<int>(std::min(sommetsParTrait + 1, trait.ligne.size() - debut)));
        }
    }
    if (fermeture) {
        const double x = echelle.x(*fermeture);
        peintre.setPen(QPen(couleur, 1, Qt::DashLine));
        peintre.drawLine(QPointF(x, echelle.zone().top()), QPointF(x, bas));
    }
}

void peintMonteeSurvolee(QPainter& peintre, const TEchelleProfil& echelle, double debut, double fin,
                         const QPalette& palette) {
    QColor couleur = palette.color(QPalette::Highlight);
    const QRectF bande(QPointF(echelle.x(debut), echelle.zone().top()),
                       QPointF(echelle.x(fin), echelle.zone().bottom()));
    peintre.setPen(QPen(couleur, 2));
    couleur.setAlpha(opaciteMonteeSurvolee);
    peintre.setBrush(couleur);
    peintre.drawRect(bande);
}

double largeurLegende(const QFontMetrics& mesures) {
    return parcoursLegende(mesures, 0, [](double, const QString&, std::optional<int>) {});
}

void peintLegende(QPainter& peintre, QPointF coin, const QPalette& palette) {
    const QFontMetrics mesures = peintre.fontMetrics();
    const double cote = mesures.height() * 0.7;
    const double milieu = coin.y() + mesures.height() / 2.0;
    parcoursLegende(mesures, coin.x(),
                    [&](double x, const QString& texte, std::optional<int> pente) {
                        if (pente) {
                            peintre.setPen(Qt::NoPen);
                            peintre.setBrush(couleurPente(*pente, palette));
                            peintre.drawRect(QRectF(x, milieu - cote / 2, cote, cote));
                        } else {
                            peintre.setPen(palette.color(QPalette::Text));
                            peintre.drawText(QPointF(x, coin.y() + mesures.ascent()), texte);
                        }
                    });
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
