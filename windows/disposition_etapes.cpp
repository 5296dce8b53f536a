#include "windows/disposition_etapes.h"

#include <algorithm>

namespace {

constexpr int marge = 8;           // pixels between the column's side and its controls
constexpr int ecartColonnes = 12;  // between a title and its controls beside it
constexpr int ecart = 6;           // between two controls of a row
constexpr int ecartRangees = 8;    // between two steps
constexpr int ecartOptions = 4;    // between two controls of a step, one above the other
constexpr int retrait = 12;        // folded: the controls under their title stand in by this
constexpr int ecartTitre = 2;      // folded: between a title and its controls under it
constexpr int lignesTitreCote = 2; // a title beside its controls wraps onto this many at most
constexpr int drapeaux = Qt::AlignLeft | Qt::TextWordWrap;

QRect texte(const QFontMetrics& mesures, int largeur, const QString& t) {
    return mesures.boundingRect(QRect(0, 0, std::max(1, largeur), 1 << 20), drapeaux, t);
}

// The narrowest column the controls fit in, the count beside the action list or under it.
int largeurControles(const TMesuresEtapes& m) {
    int largeur =
        std::max({m.champ.width() + ecart + m.ouvrir.width(), m.lire.width(), m.action.width(),
                  m.compte.width() + m.nombre.width(), m.points.width(), m.executer.width()});
    for (const QSize& option : m.options) {
        largeur = std::max(largeur, option.width());
    }
    return largeur;
}

int largeurTitresUneLigne(const TMesuresEtapes& m) {
    int largeur = 0;
    for (const QString& t : m.textes) {
        largeur = std::max(largeur, texte(m.titres, 1 << 20, t).width());
    }
    return largeur;
}

int largeurTitresCote(const TMesuresEtapes& m) {
    int largeur = 0;
    for (const QString& t : m.textes) {
        largeur = std::max(largeur, largeurEnLignes(m.titres, t, lignesTitreCote));
    }
    return largeur;
}

// Lays out the steps one under the other, each title and its controls in one of the forms.
class TColonne {
public:
    TColonne(int largeur, const TMesuresEtapes& mesures) : m_(mesures), largeur_(largeur) {
        const int controles = largeurControles(m_);
        places_.pliees = largeur < largeurEtapesCote(m_);
        if (places_.pliees) {
            largeurTitre_ = std::max(1, largeur - 2 * marge);
            gaucheControles_ = marge + retrait;
        } else {
            largeurTitre_ = std::clamp(largeur - 2 * marge - ecartColonnes - controles,
                                       largeurTitresCote(m_), largeurTitresUneLigne(m_));
            gaucheControles_ = marge + largeurTitre_ + ecartColonnes;
        }
        largeurControles_ = std::max(controles, largeur - marge - gaucheControles_);
    }

    TPlacesEtapes place() {
        const int premiere = std::max(m_.champ.height(), m_.ouvrir.height());
        int haut = rangee(0, premiere, premiere);
        places_.champ = QRect(gaucheControles_, haut + (premiere - m_.champ.height()) / 2,
                              largeurControles_ - ecart - m_.ouvrir.width(), m_.champ.height());
        places_.ouvrir = QRect(
            QPoint(droite() - m_.ouvrir.width() + 1, haut + (premiere - m_.ouvrir.height()) / 2),
            m_.ouvrir);

        haut = rangee(1, m_.lire.height(), m_.lire.height());
        places_.lire = QRect(QPoint(gaucheControles_, haut), m_.lire);

        placeAction();

        const int debutPanneau = y_;
        haut = rangee(3, m_.points.height(), m_.points.height());
        places_.points = QRect(gaucheControles_, haut, largeurControles_, m_.points.height());
        places_.panneau = QRect(0, debutPanneau, largeur_, y_ - ecartRangees - debutPanneau);
        places_.titres[3].translate(0, -debutPanneau);
        places_.points.translate(0, -debutPanneau);

        int hauteurOptions = -ecartOptions;
        for (const QSize& option : m_.options) {
            hauteurOptions += option.height() + ecartOptions;
        }
        haut = rangee(4, m_.options[0].height(), hauteurOptions);
        for (std::size_t i = 0; i < m_.options.size(); ++i) {
            places_.options[i] = QRect(QPoint(gaucheControles_, haut), m_.options[i]);
            haut += m_.options[i].height() + ecartOptions;
        }

        places_.executer =
            QRect(QPoint(gaucheControles_ + (largeurControles_ - m_.executer.width()) / 2, y_),
                  m_.executer);
        places_.hauteur = places_.executer.bottom() + 1 + marge;
        return places_;
    }

private:
    [[nodiscard]] int droite() const { return gaucheControles_ + largeurControles_ - 1; }

    // Places the title of step `etape` and returns the top of its controls, `hauteur` pixels
    // high, the first row of them `premiere` high; the next step goes under both.
    int rangee(std::size_t etape, int premiere, int hauteur) {
        const QString& titre = m_.textes[etape];
        const int hauteurTitre = texte(m_.titres, largeurTitre_, titre).height();
        if (places_.pliees) {
            places_.titres[etape] = QRect(marge, y_, largeurTitre_, hauteurTitre);
            const int haut = y_ + hauteurTitre + ecartTitre;
            y_ = haut + hauteur + ecartRangees;
            return haut;
        }
        // The title's first line is level with the first row of controls.
        const int decalage = std::max(0, (premiere - m_.titres.height()) / 2);
        places_.titres[etape] = QRect(marge, y_ + decalage, largeurTitre_, hauteurTitre);
        const int haut = y_;
        y_ += std::max(decalage + hauteurTitre, hauteur) + ecartRangees;
        return haut;
    }

    // The count stands beside the action list where the column has room for both, else under
    // it.
    void placeAction() {
        const int besoinCompte = m_.compte.width() + m_.nombre.width();
        const bool aCote = largeurControles_ >= m_.action.width() + ecart + besoinCompte;
        const int premiere =
            aCote ? std::max({m_.action.height(), m_.compte.height(), m_.nombre.height()})
                  : m_.action.height();
        const int hauteurCompte = std::max(m_.compte.height(), m_.nombre.height());
        const int haut =
            rangee(2, premiere, aCote ? premiere : premiere + ecartOptions + hauteurCompte);
        const int largeurAction =
            aCote ? largeurControles_ - ecart - besoinCompte : largeurControles_;
        places_.action = QRect(gaucheControles_, haut + (premiere - m_.action.height()) / 2,
                               largeurAction, m_.action.height());
        const QPoint coinCompte =
            aCote ? QPoint(droite() + 1 - besoinCompte, haut + (premiere - hauteurCompte) / 2)
                  : QPoint(gaucheControles_, places_.action.bottom() + 1 + ecartOptions);
        places_.compte = QRect(coinCompte, m_.compte);
        places_.nombre = QRect(QPoint(places_.compte.right() + 1, coinCompte.y()), m_.nombre);
    }

    const TMesuresEtapes& m_;
    const int largeur_;
    int largeurTitre_ = 0;
    int gaucheControles_ = 0;
    int largeurControles_ = 0;
    int y_ = marge;
    TPlacesEtapes places_;
};

} // namespace

int largeurEnLignes(const QFontMetrics& mesures, const QString& t, int lignes) {
    // Measured as the text is wrapped: its lines may stand further apart than the font's line
    // spacing says.
    const QRect uneLigne = texte(mesures, 1 << 20, t);
    const int hauteurMax = lignes * uneLigne.height();
    const auto tient = [&](int largeur) {
        const QRect r = texte(mesures, largeur, t);
        return r.width() <= largeur && r.height() <= hauteurMax;
    };
    int haut = std::max(1, uneLigne.width());
    int bas = 0; // too narrow
    while (haut - bas > 1) {
        const int milieu = (bas + haut) / 2;
        (tient(milieu) ? haut : bas) = milieu;
    }
    return haut;
}

int largeurEtapesPliees(const TMesuresEtapes& mesures) {
    return marge + retrait + largeurControles(mesures) + marge;
}

int largeurEtapesCote(const TMesuresEtapes& mesures) {
    return marge + largeurTitresCote(mesures) + ecartColonnes + largeurControles(mesures) + marge;
}

TPlacesEtapes placeEtapes(int largeur, const TMesuresEtapes& mesures) {
    return TColonne(largeur, mesures).place();
}
