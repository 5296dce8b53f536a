#include "vue/drapeaux.h"

#include "vue/disposition.h"
#include "vue/etiquettes.h"

#include <QPolygonF>

namespace {

const QColor couleurDrapeau(94, 53, 177);
// The name's box, the same in every theme as the markers' labels; its text dark enough on it.
const QColor fondNom(255, 255, 255, 235);
const QColor texteNom(69, 39, 160);

constexpr double hauteurMat = 18;    // pixels from the place to the top of the pole
constexpr double largeurFanion = 12; // of the pennant, from the pole
constexpr double hauteurFanion = 9;
constexpr double epaisseurMat = 2;
// Names are cut short beyond this: the place matters more than a whole long name.
constexpr int largeurNomMax = 160;

// The point that a name is placed around, and how far from it a place begins: the middle of
// the flag, its half size.
QPointF centreDrapeau(QPointF pied) {
    return pied + QPointF(largeurFanion / 2, -hauteurMat / 2);
}
constexpr double rayonDrapeau = hauteurMat / 2;

QString nomCourt(const QFontMetrics& mesures, const QString& nom) {
    return mesures.elidedText(nom, Qt::ElideRight, largeurNomMax);
}

} // namespace

QRectF cadreDrapeau(QPointF pied) {
    return {pied.x() - epaisseurMat, pied.y() - hauteurMat - epaisseurMat,
            largeurFanion + 2 * epaisseurMat, hauteurMat + 2 * epaisseurMat};
}

std::vector<std::optional<QRectF>> placeNomsDrapeaux(const std::vector<TDrapeau>& drapeaux,
                                                     const QFontMetrics& mesures, const QRectF& vue,
                                                     std::vector<QRectF> pris) {
    for (const TDrapeau& drapeau : drapeaux) {
        pris.push_back(cadreDrapeau(drapeau.pied));
    }
    std::vector<TEtiquette> etiquettes;
    std::vector<std::size_t> nommes; // the flags that have a name, in the order of etiquettes
    for (std::size_t i = 0; i < drapeaux.size(); ++i) {
        if (!drapeaux[i].nom.isEmpty()) {
            const QString nom = nomCourt(mesures, drapeaux[i].nom);
            etiquettes.push_back(
                {centreDrapeau(drapeaux[i].pied),
                 QSizeF(mesures.horizontalAdvance(nom) + margeBandeau, mesures.height() + 2)});
            nommes.push_back(i);
        }
    }
    const std::vector<std::optional<QRectF>> places =
        placeEtiquettesSiLibres(etiquettes, vue, std::move(pris), rayonDrapeau);
    std::vector<std::optional<QRectF>> noms(drapeaux.size());
    for (std::size_t k = 0; k < nommes.size(); ++k) {
        noms[nommes[k]] = places[k];
    }
    return noms;
}

void peintDrapeaux(QPainter& peintre, const std::vector<TDrapeau>& drapeaux,
                   const std::vector<std::optional<QRectF>>& noms) {
    for (const TDrapeau& drapeau : drapeaux) {
        const QPointF haut = drapeau.pied - QPointF(0, hauteurMat);
        // A white edge, so that the flag reads over any tile.
        peintre.setPen(QPen(Qt::white, epaisseurMat + 2, Qt::SolidLine, Qt::RoundCap));
        peintre.drawLine(drapeau.pied, haut);
        peintre.setPen(QPen(couleurDrapeau, epaisseurMat, Qt::SolidLine, Qt::RoundCap));
        peintre.drawLine(drapeau.pied, haut);
        const QPolygonF fanion({haut, haut + QPointF(largeurFanion, hauteurFanion / 2),
                                haut + QPointF(0, hauteurFanion)});
        peintre.setPen(QPen(Qt::white, 1));
        peintre.setBrush(couleurDrapeau);
        peintre.drawPolygon(fanion);
    }
    const QFontMetrics mesures = peintre.fontMetrics();
    for (std::size_t i = 0; i < drapeaux.size() && i < noms.size(); ++i) {
        if (!noms[i]) {
            continue;
        }
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(fondNom);
        peintre.drawRoundedRect(*noms[i], 3, 3);
        peintre.setPen(texteNom);
        peintre.drawText(*noms[i], Qt::AlignCenter, nomCourt(mesures, drapeaux[i].nom));
    }
}
