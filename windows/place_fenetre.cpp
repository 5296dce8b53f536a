#include "windows/place_fenetre.h"

#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The least the window opens at where the screen has room: room for the track beside the steps.
constexpr QSize plancherOuverture(1100, 560);

} // namespace

QRect dansEcran(QRect voulu, QRect ecran) {
    const QSize taille = voulu.size().boundedTo(ecran.size());
    const int gauche = std::clamp(voulu.left(), ecran.left(), ecran.right() + 1 - taille.width());
    const int haut = std::clamp(voulu.top(), ecran.top(), ecran.bottom() + 1 - taille.height());
    return {QPoint(gauche, haut), taille};
}

QRect centreSur(QSize taille, QRect dessous, QRect ecran) {
    const QPoint coin(dessous.left() + (dessous.width() - taille.width()) / 2,
                      dessous.top() + (dessous.height() - taille.height()) / 2);
    return dansEcran(QRect(coin, taille), ecran);
}

QRect rectangleOuverture(QRect ecran) {
    const QSize troisQuarts = ecran.size() * 3 / 4;
    return centreSur(troisQuarts.expandedTo(plancherOuverture.boundedTo(ecran.size())), ecran,
                     ecran);
}

QRectF partEcran(QRect interieur, QRect ecran) {
    const double largeur = std::max(1, ecran.width());
    const double hauteur = std::max(1, ecran.height());
    return {(interieur.left() - ecran.left()) / largeur, (interieur.top() - ecran.top()) / hauteur,
            interieur.width() / largeur, interieur.height() / hauteur};
}

QRect depuisPartEcran(const QRectF& part, QRect ecran) {
    const auto en = [](double valeur, int longueur) {
        return static_cast<int>(std::lround(valeur * longueur));
    };
    return {ecran.left() + en(part.left(), ecran.width()),
            ecran.top() + en(part.top(), ecran.height()), en(part.width(), ecran.width()),
            en(part.height(), ecran.height())};
}

QMargins cadreFenetre(const QWindow* fenetre) {
    const QMargins connu = fenetre != nullptr ? fenetre->frameMargins() : QMargins();
    return connu.isNull() ? cadreProbable : connu;
}
