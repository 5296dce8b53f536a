#include "vue/surimpressions.h"

#include "langue_qt/texte_traduit.h"

#include "vue/etiquettes.h"
#include "vue/graduations.h"

#include <cmath>

namespace {

const QColor couleurDepart(46, 125, 50);
const QColor couleurArrivee(198, 40, 40);
const QColor couleurChoisi(230, 120, 0);
// The labels' box and texts, the same in every theme: each text is dark enough on the box.
const QColor fondEtiquette(255, 255, 255, 235);
const QColor texteDepart(27, 94, 32);
const QColor texteArrivee(160, 27, 27);
const QColor texteChoisi(150, 70, 0);

constexpr double rayonMarqueur = 7;
constexpr double rayonSurvol = 5;
constexpr double rayonAnneau = 11; // the new start's ring, around a marker it may stand on
constexpr double epaisseurAnneau = 3;
// Start and end markers nearer than this are one marker, rather than two hiding each other.
constexpr double ecartMarqueursConfondus = 2 * rayonMarqueur + 2;
constexpr double longueurEchelle = 120;
constexpr int epaisseurFocus = 2;

// A label of one line, or of several when it says more.
QRectF cadreEtiquette(const QFontMetrics& mesures, const QString& texte) {
    const QSize taille = mesures.boundingRect(QRect(), Qt::AlignCenter, texte).size();
    return {0, 0, static_cast<double>(taille.width() + margeBandeau),
            static_cast<double>(taille.height() + 2)};
}

void peintBoite(QPainter& peintre, const QRect& boite, const TCouleursVue& couleurs) {
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleurs.boite);
    peintre.drawRect(boite);
}

} // namespace

int hauteurBandeau(const QFontMetrics& mesures) {
    return mesures.height() + margeBandeau;
}

std::vector<TMarque> marques(const TMarqueurs& marqueurs) {
    std::vector<TMarque> resultat;
    if ((marqueurs.depart - marqueurs.arrivee).manhattanLength() < ecartMarqueursConfondus) {
        resultat.push_back(
            {marqueurs.depart, couleurDepart, texteDepart, texteTraduit("Départ et arrivée")});
    } else {
        resultat.push_back({marqueurs.depart, couleurDepart, texteDepart, texteTraduit("Départ")});
        resultat.push_back(
            {marqueurs.arrivee, couleurArrivee, texteArrivee, texteTraduit("Arrivée")});
    }
    if (marqueurs.nouveauDepart) {
        resultat.push_back({*marqueurs.nouveauDepart, couleurChoisi, texteChoisi,
                            marqueurs.etiquetteNouveauDepart, true});
    }
    return resultat;
}

std::vector<QRectF> placeEtiquettesMarques(const std::vector<TMarque>& marques,
                                           const QFontMetrics& mesures, const QRectF& vue,
                                           const std::vector<QRect>& boites) {
    std::vector<TEtiquette> etiquettes;
    etiquettes.reserve(marques.size());
    for (const TMarque& marque : marques) {
        etiquettes.push_back({marque.centre, cadreEtiquette(mesures, marque.etiquette).size()});
    }
    const std::vector<QRectF> obstacles(boites.begin(), boites.end());
    return placeEtiquettes(etiquettes, vue, obstacles, rayonAnneau);
}

std::vector<QRectF> cadresMarques(const std::vector<TMarque>& marques) {
    std::vector<QRectF> cadres;
    cadres.reserve(marques.size());
    for (const TMarque& marque : marques) {
        cadres.emplace_back(marque.centre - QPointF(rayonAnneau, rayonAnneau),
                            QSizeF(2 * rayonAnneau, 2 * rayonAnneau));
    }
    return cadres;
}

void peintMarques(QPainter& peintre, const std::vector<TMarque>& marques,
                  const std::vector<QRectF>& etiquettes) {
    for (const TMarque& marque : marques) {
        if (marque.anneau) {
            peintre.setPen(QPen(marque.couleur, epaisseurAnneau));
            peintre.setBrush(Qt::NoBrush);
            peintre.drawEllipse(marque.centre, rayonAnneau, rayonAnneau);
        } else {
            peintre.setPen(QPen(Qt::white, 2));
            peintre.setBrush(marque.couleur);
            peintre.drawEllipse(marque.centre, rayonMarqueur, rayonMarqueur);
        }
    }
    for (std::size_t i = 0; i < marques.size() && i < etiquettes.size(); ++i) {
        if (etiquettes[i].isEmpty()) {
            continue; // left out: no free place around its marker
        }
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(fondEtiquette);
        peintre.drawRoundedRect(etiquettes[i], 3, 3);
        peintre.setPen(marques[i].couleurTexte);
        peintre.drawText(etiquettes[i], Qt::AlignCenter, marques[i].etiquette);
    }
}

TEchelle echelleRonde(double metresParPixel) {
    const double metres = pasRond(longueurEchelle * metresParPixel);
    return {metres / metresParPixel, metres >= 1000
                                         ? QString::number(metres / 1000) + QStringLiteral(" km")
                                         : QString::number(metres) + QStringLiteral(" m")};
}

void peintEchelle(QPainter& peintre, const TDisposition& places, const QString& texte,
                  const TCouleursVue& couleurs) {
    peintBoite(peintre, places.echelle, couleurs);
    const QRectF barre = places.barreEchelle;
    peintre.setPen(QPen(couleurs.texte, 2));
    peintre.drawLine(barre.bottomLeft(), barre.bottomRight());
    peintre.drawLine(barre.bottomLeft(), barre.topLeft());
    peintre.drawLine(barre.bottomRight(), barre.topRight());
    peintre.drawText(places.texteEchelle, Qt::AlignCenter, texte);
}

void peintBandeaux(QPainter& peintre, const TDisposition& places, const TBandeaux& bandeaux,
                   const TCouleursVue& couleurs) {
    peintBoite(peintre, places.bandeauHaut, couleurs);
    peintBoite(peintre, places.bandeauBas, couleurs);
    const int alignement = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
    peintre.setPen(bandeaux.boucle.attention ? couleurs.attention : couleurs.texte);
    peintre.drawText(places.texteBoucle, alignement, bandeaux.boucle.texte);
    peintre.setPen(couleurs.texte);
    peintre.drawText(places.texteSegments, alignement, bandeaux.segments);
    peintre.setPen(bandeaux.discret ? couleurs.discret : couleurs.texte);
    peintre.drawText(places.texteBas, alignement, bandeaux.bas);
}

void peintAttribution(QPainter& peintre, const TDisposition& places, const QString& texte,
                      const TCouleursVue& couleurs) {
    peintBoite(peintre, places.attribution, couleurs);
    peintre.setPen(couleurs.texte);
    peintre.drawText(places.texteAttribution, Qt::AlignCenter | Qt::TextWordWrap, texte);
}

void peintFocus(QPainter& peintre, const QRect& vue, const TCouleursVue& couleurs) {
    peintre.setPen(QPen(couleurs.focus, epaisseurFocus));
    peintre.setBrush(Qt::NoBrush);
    const double moitie = epaisseurFocus / 2.0;
    peintre.drawRect(QRectF(vue).adjusted(moitie, moitie, -moitie, -moitie));
}

void peintPointSurvole(QPainter& peintre, QPointF centre) {
    peintre.setPen(QPen(Qt::white, 2));
    peintre.setBrush(Qt::black);
    peintre.drawEllipse(centre, rayonSurvol, rayonSurvol);
}
