#include "vue/surimpressions.h"

#include "vue/graduations.h"

#include <cmath>

namespace {

const QColor couleurDepart(46, 125, 50);
const QColor couleurArrivee(198, 40, 40);
const QColor couleurChoisi(230, 120, 0);
const QColor couleurAttention(183, 28, 28);
// White behind texts, a little see-through so that the map shows.
const QColor fondEtiquette(255, 255, 255, 215);
const QColor fondBandeau(255, 255, 255, 220);
const QColor fondAttribution(255, 255, 255, 200);

constexpr double rayonMarqueur = 7;
constexpr double rayonSurvol = 5;
// Start and end markers nearer than this are one marker, rather than two hiding each other.
constexpr double ecartMarqueursConfondus = 12;
constexpr double ecartEtiquette = 10; // pixels between a marker and its label
constexpr double longueurEchelle = 120;
constexpr double hauteurTrait = 5; // of the scale bar's ends
constexpr int margeTexte = 8;      // pixels around a text in its box

// A disc at `centre` with its label beside it: on its left when `aGauche`, on the other side
// when the view's edge (0 to `largeurVue`) would cut it.
void peintMarqueur(QPainter& peintre, QPointF centre, const QColor& couleur,
                   const QString& etiquette, bool aGauche, double largeurVue) {
    peintre.setPen(QPen(Qt::white, 2));
    peintre.setBrush(couleur);
    peintre.drawEllipse(centre, rayonMarqueur, rayonMarqueur);
    const QFontMetrics mesures = peintre.fontMetrics();
    const QRectF cadre(0, 0, mesures.horizontalAdvance(etiquette) + margeTexte,
                       mesures.height() + 2);
    QPointF coin = aGauche ? centre + QPointF(-cadre.width() - ecartEtiquette, 4)
                           : centre + QPointF(ecartEtiquette, -cadre.height() - 4);
    if (coin.x() < 0 || coin.x() + cadre.width() > largeurVue) {
        coin.setX(aGauche ? centre.x() + ecartEtiquette
                          : centre.x() - cadre.width() - ecartEtiquette);
    }
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(fondEtiquette);
    peintre.drawRoundedRect(cadre.translated(coin), 3, 3);
    peintre.setPen(couleur.darker(130));
    peintre.drawText(cadre.translated(coin), Qt::AlignCenter, etiquette);
}

} // namespace

int hauteurBandeau(const QFontMetrics& mesures) {
    return mesures.height() + margeTexte;
}

void peintMarqueurs(QPainter& peintre, const TMarqueurs& marqueurs, double largeurVue) {
    if ((marqueurs.depart - marqueurs.arrivee).manhattanLength() < ecartMarqueursConfondus) {
        peintMarqueur(peintre, marqueurs.depart, couleurDepart, QStringLiteral("Départ et arrivée"),
                      false, largeurVue);
    } else {
        peintMarqueur(peintre, marqueurs.arrivee, couleurArrivee, QStringLiteral("Arrivée"), false,
                      largeurVue);
        peintMarqueur(peintre, marqueurs.depart, couleurDepart, QStringLiteral("Départ"), false,
                      largeurVue);
    }
    if (marqueurs.nouveauDepart) {
        peintMarqueur(peintre, *marqueurs.nouveauDepart, couleurChoisi,
                      marqueurs.etiquetteNouveauDepart, true, largeurVue);
    }
}

void peintEchelle(QPainter& peintre, QPointF debut, double metresParPixel) {
    const double metres = pasRond(longueurEchelle * metresParPixel);
    const double longueur = metres / metresParPixel;
    const QPointF fin = debut + QPointF(longueur, 0);
    const QString texte = metres >= 1000 ? QString::number(metres / 1000) + QStringLiteral(" km")
                                         : QString::number(metres) + QStringLiteral(" m");
    const int hauteurTexte = peintre.fontMetrics().height();
    peintre.setPen(QPen(Qt::black, 2));
    peintre.drawLine(debut, fin);
    peintre.drawLine(debut, debut - QPointF(0, hauteurTrait));
    peintre.drawLine(fin, fin - QPointF(0, hauteurTrait));
    peintre.drawText(QRectF(debut - QPointF(0, hauteurTexte + 6), QSizeF(longueur, hauteurTexte)),
                     Qt::AlignCenter, texte);
}

void peintBandeaux(QPainter& peintre, const QRect& vue, const TBandeaux& bandeaux,
                   const QPalette& palette) {
    const int ligne = peintre.fontMetrics().height();
    const int hauteur = hauteurBandeau(peintre.fontMetrics());
    const QRect haut(vue.left(), vue.top(), vue.width(),
                     hauteur + (bandeaux.segments.isEmpty() ? 0 : ligne));
    const QRect bas(vue.left(), vue.bottom() + 1 - hauteur, vue.width(), hauteur);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(fondBandeau);
    peintre.drawRect(haut);
    peintre.drawRect(bas);
    const QRect premiereLigne(vue.left() + margeTexte, vue.top() + margeTexte / 2,
                              vue.width() - 2 * margeTexte, ligne);
    peintre.setPen(bandeaux.boucle.attention ? couleurAttention
                                             : palette.color(QPalette::WindowText));
    peintre.drawText(premiereLigne, Qt::AlignVCenter | Qt::AlignLeft, bandeaux.boucle.texte);
    peintre.setPen(palette.color(QPalette::WindowText));
    peintre.drawText(premiereLigne.translated(0, ligne), Qt::AlignVCenter | Qt::AlignLeft,
                     bandeaux.segments);
    peintre.setPen(
        palette.color(bandeaux.discret ? QPalette::PlaceholderText : QPalette::WindowText));
    peintre.drawText(bas.adjusted(margeTexte, 0, -margeTexte, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     bandeaux.bas);
}

void peintAttribution(QPainter& peintre, QPointF coin, const QString& texte,
                      const QPalette& palette) {
    const QFontMetrics mesures = peintre.fontMetrics();
    const QRectF cadre(0, 0, mesures.horizontalAdvance(texte) + margeTexte, mesures.height() + 2);
    const QRectF place = cadre.translated(coin - cadre.bottomRight());
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(fondAttribution);
    peintre.drawRect(place);
    peintre.setPen(palette.color(QPalette::WindowText));
    peintre.drawText(place, Qt::AlignCenter, texte);
}

void peintPointSurvole(QPainter& peintre, QPointF centre) {
    peintre.setPen(QPen(Qt::white, 2));
    peintre.setBrush(Qt::black);
    peintre.drawEllipse(centre, rayonSurvol, rayonSurvol);
}
