/*
 * Turns the view's size, the font metrics and the texts into rectangles, without painting
 * anything. The two bands come first, because the boxes stack upward from the bottom band. The
 * right column follows, and the scale bar goes last, since its place depends on how far left that
 * column reaches and how high it rises. QRect's bottom() is the last row inside the rectangle,
 * hence the + 1 in the sums.
 */
#include "vue/disposition.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int margeBoite = 4;   // pixels between a box and its text, and between boxes
constexpr int margeBord = 6;    // pixels between a box and the view's side
constexpr int hauteurTrait = 5; // of the scale bar's ends
constexpr int flags = Qt::AlignLeft | Qt::TextWordWrap;

// The height of `texte` wrapped to `largeur`; one line when it is empty.
int hauteurTexte(const QFontMetrics& mesures, int largeur, const QString& texte) {
    // An empty text still takes one line, so a band keeps its height when its text comes and goes.
    if (texte.isEmpty()) {
        return mesures.height();
    }
    // The height of 1 << 20 only leaves room to wrap; the width is at least 1 even in a view
    // narrower than its margins.
    return std::max(
        mesures.height(),
        mesures.boundingRect(QRect(0, 0, std::max(1, largeur), 1 << 20), flags, texte).height());
}

// The size of a box holding `texte` with no more than `largeurMax` pixels.
QSize tailleBoite(const QFontMetrics& mesures, int largeurMax, const QString& texte) {
    const int interieur = std::max(1, largeurMax - 2 * margeBoite);
    const QRect texteRect = mesures.boundingRect(QRect(0, 0, interieur, 1 << 20), flags, texte);
    // A word too long to wrap can measure wider than the interior, so the width is capped there.
    return {std::min(texteRect.width(), interieur) + 2 * margeBoite,
            texteRect.height() + 2 * margeBoite};
}

} // namespace

std::vector<QRect> TDisposition::boites() const {
    std::vector<QRect> resultat{bandeauHaut, bandeauBas, echelle};
    for (const QRect& boite : {caseCarte, attribution}) {
        // Both rectangles stay default-constructed, thus empty, without a map or a credit.
        if (!boite.isEmpty()) {
            resultat.push_back(boite);
        }
    }
    return resultat;
}

TDisposition disposition(QSize vue, const QFontMetrics& mesures, const TContenuVue& contenu) {
    TDisposition d;
    const int largeur = vue.width();
    const int largeurTexte = std::max(1, largeur - 2 * margeBandeau);

    d.texteBoucle = QRect(margeBandeau, margeBandeau / 2, largeurTexte,
                          hauteurTexte(mesures, largeurTexte, contenu.boucle));
    d.texteSegments = QRect(
        margeBandeau, d.texteBoucle.bottom() + 1, largeurTexte,
        contenu.segments.isEmpty() ? 0 : hauteurTexte(mesures, largeurTexte, contenu.segments));
    d.bandeauHaut = QRect(0, 0, largeur, d.texteSegments.bottom() + 1 + margeBandeau / 2);

    const int hauteurBas = hauteurTexte(mesures, largeurTexte, contenu.bas);
    d.bandeauBas =
        QRect(0, vue.height() - hauteurBas - margeBandeau, largeur, hauteurBas + margeBandeau);
    d.texteBas =
        QRect(margeBandeau, d.bandeauBas.top() + margeBandeau / 2, largeurTexte, hauteurBas);

    // The right column, from the bottom up: the map's box, then its credit.
    int bas = d.bandeauBas.top() - margeBoite;
    // Without a column the whole width is free for the scale bar.
    int gaucheColonne = largeur;
    if (contenu.caseCarte) {
        // `bas` is the last row the box covers: with 272 and a height of 100, the top is 173.
        d.caseCarte = QRect(QPoint(largeur - margeBord - contenu.caseCarte->width(),
                                   bas - contenu.caseCarte->height() + 1),
                            *contenu.caseCarte);
        bas = d.caseCarte.top() - margeBoite;
        gaucheColonne = d.caseCarte.left();
    }
    if (!contenu.attribution.isEmpty()) {
        const QSize taille = tailleBoite(mesures, largeur - 2 * margeBord, contenu.attribution);
        d.attribution =
            QRect(QPoint(largeur - margeBord - taille.width(), bas - taille.height() + 1), taille);
        d.texteAttribution =
            d.attribution.adjusted(margeBoite, margeBoite, -margeBoite, -margeBoite);
        bas = d.attribution.top() - margeBoite;
        gaucheColonne = std::min(gaucheColonne, d.attribution.left());
    }

    const int longueur = static_cast<int>(std::ceil(contenu.longueurEchelle));
    const QSize tailleEchelle(std::max(longueur, mesures.horizontalAdvance(contenu.echelle)) +
                                  2 * margeBoite,
                              mesures.height() + 2 + hauteurTrait + 2 * margeBoite);
    // Beside the right column when there is room, above it otherwise.
    const int basEchelle = margeBord + tailleEchelle.width() + margeBoite <= gaucheColonne
                               ? d.bandeauBas.top() - margeBoite
                               : bas;
    d.echelle = QRect(QPoint(margeBord, basEchelle - tailleEchelle.height() + 1), tailleEchelle);
    d.texteEchelle = QRect(d.echelle.left() + margeBoite, d.echelle.top() + margeBoite,
                           tailleEchelle.width() - 2 * margeBoite, mesures.height());
    // Centred under the words when they are wider: a bar of 60 under 80 pixels of text starts 10
    // further in.
    d.barreEchelle =
        QRect(d.echelle.left() + margeBoite + (d.texteEchelle.width() - longueur) / 2,
              d.echelle.bottom() - margeBoite - hauteurTrait + 1, longueur, hauteurTrait);
    return d;
}
