#include "windows/place_fenetre.h"

#include <algorithm>

QRect dansEcran(QRect voulu, QRect ecran) {
    const QSize taille = voulu.size().boundedTo(ecran.size());
    const int gauche = std::clamp(voulu.left(), ecran.left(), ecran.right() + 1 - taille.width());
    const int haut = std::clamp(voulu.top(), ecran.top(), ecran.bottom() + 1 - taille.height());
    return {QPoint(gauche, haut), taille};
}

QRect rectangleOuverture(QRect ecran, QPoint coin, QSize plancher) {
    const QSize troisQuarts = ecran.size() * 3 / 4;
    return dansEcran(QRect(coin, troisQuarts.expandedTo(plancher.boundedTo(ecran.size()))), ecran);
}
