#include "vue/couleurs_vue.h"

#include <algorithm>
#include <cmath>

namespace {

// The track's line on a light canvas, and on a dark one.
const QColor traceSurClair(25, 72, 160);
const QColor traceSurSombre(120, 170, 255);
const QColor attentionSurClair(183, 28, 28);
const QColor attentionSurSombre(255, 150, 140);
// The boxes let a little of the map show through.
constexpr int opaciteBoites = 235;
// How far a hint's text goes from the text colour toward the box's: quieter, still readable.
constexpr double partDiscret = 0.3;

QColor melange(const QColor& a, const QColor& b, double partB) {
    const auto canal = [partB](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * partB));
    };
    return {canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue())};
}

double luminance(const QColor& couleur) {
    const auto lineaire = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF()) +
           0.0722 * lineaire(couleur.blueF());
}

} // namespace

bool estSombre(const QColor& couleur) {
    return luminance(couleur) < 0.18;
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TCouleursVue couleursVue(const QPalette& palette) {
    const QColor fenetre = palette.color(QPalette::Window);
    const QColor texte = palette.color(QPalette::WindowText);
    const QColor base = palette.color(QPalette::Base);
    QColor boite = fenetre;
    boite.setAlpha(opaciteBoites);
    return {.canevas = base,
            .trace = estSombre(base) ? traceSurSombre : traceSurClair,
            .traceSurCarte = traceSurClair,
            .boite = boite,
            .texte = texte,
            .discret = melange(texte, fenetre, partDiscret),
            .attention = estSombre(fenetre) ? attentionSurSombre : attentionSurClair,
            .message = melange(palette.color(QPalette::Text), base, partDiscret),
            .focus = palette.color(QPalette::Highlight)};
}
