#include "vue/liste_montees.h"

#include "langue_qt/texte_traduit.h"

#include <algorithm>
#include <optional>

namespace {

constexpr double ecartMontees = 14; // pixels between two climbs on a line

} // namespace

QString texteRestantes(int restantes) {
    return restantes == 1 ? texteTraduit("et 1 autre")
                          : texteTraduit("et %1 autres").arg(restantes);
}

TListeMontees disposeMontees(const QString& titre, const QStringList& textes,
                             const QFontMetrics& mesures, QPointF coin, double largeur,
                             int lignesMax) {
    TListeMontees liste;
    const double hauteurLigne = mesures.height();
    liste.titre = QRectF(coin, QSizeF(mesures.horizontalAdvance(titre), hauteurLigne));
    double x = liste.titre.right() + ecartMontees / 2;
    int ligne = 0;
    const auto place = [&](const QString& texte) -> std::optional<QRectF> {
        const double l = mesures.horizontalAdvance(texte);
        if (x + l > coin.x() + largeur && x > liste.titre.right() + ecartMontees) {
            if (ligne + 1 >= lignesMax) {
                return std::nullopt;
            }
            ++ligne;
            x = liste.titre.right() + ecartMontees / 2;
        }
        const QRectF rect(x, coin.y() + ligne * hauteurLigne, l, hauteurLigne);
        x += l + ecartMontees;
        return rect;
    };
    for (qsizetype i = 0; i < textes.size(); ++i) {
        // The last line keeps room for the count of those left out.
        const bool dernier = i + 1 == textes.size();
        const double avant = x;
        const int ligneAvant = ligne;
        const std::optional<QRectF> ici = place(textes[i]);
        const bool resteTient =
            dernier || ligne + 1 < lignesMax ||
            x + mesures.horizontalAdvance(texteRestantes(99)) <= coin.x() + largeur;
        if (!ici || !resteTient) {
            x = avant;
            ligne = ligneAvant;
            liste.restantes = static_cast<int>(textes.size() - i);
            liste.reste =
                place(texteRestantes(liste.restantes))
                    .value_or(QRectF(x, coin.y() + ligne * hauteurLigne,
                                     mesures.horizontalAdvance(texteRestantes(liste.restantes)),
                                     hauteurLigne));
            break;
        }
        liste.places.push_back(*ici);
    }
    liste.hauteur = (ligne + 1) * hauteurLigne;
    return liste;
}
