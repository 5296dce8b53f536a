#include "windows/champ_fichier.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

constexpr int caracteresNom = 24;
// Between the field's frame and its text, as the line edit itself leaves it.
constexpr int margeTexte = 2;
const QString points = QStringLiteral("\u2026");

} // namespace

TChampFichier::TChampFichier(QWidget* parent) : QLineEdit(parent) {}

QSize TChampFichier::minimumSizeHint() const {
    const QSize base = QLineEdit::minimumSizeHint();
    return {base.width() + fontMetrics().averageCharWidth() * caracteresNom, base.height()};
}

// The elided path goes where the line edit puts its own text, so that nothing moves as the
// field takes or leaves the focus.
void TChampFichier::paintEvent(QPaintEvent* evenement) {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contenu = style()
                              ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                              .marginsRemoved(textMargins());
    const QFontMetrics mesures = fontMetrics();
    const QRect ligne(contenu.x() + margeTexte,
                      contenu.y() + (contenu.height() - mesures.height() + 1) / 2,
                      contenu.width() - 2 * margeTexte, mesures.height());
    if (hasFocus() || mesures.horizontalAdvance(text()) <= ligne.width()) {
        QLineEdit::paintEvent(evenement);
        return;
    }
    QPainter peintre(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &peintre, this);
    peintre.setClipRect(contenu);
    peintre.setPen(palette().text().color());
    peintre.drawText(ligne, Qt::AlignLeft | Qt::AlignTop,
                     texteChampFichier(text(), mesures, ligne.width()));
}

QString texteChampFichier(const QString& chemin, const QFontMetrics& mesures, int largeur) {
    if (mesures.horizontalAdvance(chemin) <= largeur) {
        return chemin;
    }
    const auto tient = [&](const QString& texte) {
        return mesures.horizontalAdvance(texte) <= largeur;
    };
    // Windows paths may use either separator.
    const auto separateurAvant = [&](qsizetype fin) {
        return std::max(chemin.lastIndexOf(QLatin1Char('/'), fin),
                        chemin.lastIndexOf(QLatin1Char('\\'), fin));
    };
    qsizetype separateur = separateurAvant(-1);
    if (separateur < 0 || !tient(points + chemin.mid(separateur))) {
        return mesures.elidedText(chemin.mid(separateur + 1), Qt::ElideMiddle, largeur);
    }
    // Whole folders go from the start: the path's end reads as it is written.
    while (separateur > 0) {
        const qsizetype precedent = separateurAvant(separateur - 1);
        if (precedent < 0 || !tient(points + chemin.mid(precedent))) {
            break;
        }
        separateur = precedent;
    }
    return points + chemin.mid(separateur);
}
