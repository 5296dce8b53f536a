#include "vue/dessin_trace.h"

#include "vue/decoupage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr double epaisseurLigne = 2.5;
constexpr qsizetype sommetsParMorceau = 128;
// An arrow's tip lies this far ahead of its place, its base this far behind and this wide on
// each side.
constexpr double avantFleche = 6;
constexpr double arriereFleche = 4;
constexpr double demiLargeurFleche = 5;
constexpr double epaisseurTrou = 1;
constexpr int opaciteTrou = 150;
constexpr double epaisseurSurvol = 6;
constexpr int opaciteSurvol = 170;

} // namespace

QPolygonF ligneDecimee(const TGeometrie& geometrie, const TCadrage& cadrage, const QRectF& garde,
                       TPlagePoints plage) {
    // Pixels straight from the integer units: a multiplication and an addition a coordinate.
    const double facteur = cadrage.echelle() / TGeometrie::unitesParMonde;
    const QPointF origine = cadrage.pixel({-1, -1}); // where unit 0 falls
    const auto dehors = [&garde](QPointF p) {
        return p.x() < garde.left() || p.x() > garde.right() || p.y() < garde.top() ||
               p.y() > garde.bottom();
    };
    // The pixel a point falls in; far beyond the view all points fall in its edge's pixels,
    // which is enough to leave them out.
    const auto pixelEntier = [](double v) {
        return static_cast<std::int64_t>(std::clamp(v, -1e15, 1e15) + 1e15);
    };
    QPolygonF ligne;
    QPointF dernier;
    std::int64_t dernierX = 0;
    std::int64_t dernierY = 0;
    std::optional<QPointF> enAttente; // the last point left out outside the view
    const auto [debut, fin] = plage.dans(geometrie.taille());
    for (const TPointEntier position : geometrie.positions().subspan(debut, fin - debut)) {
        if (position == sansPosition) {
            continue;
        }
        const QPointF ici(position.x * facteur + origine.x(), position.y * facteur + origine.y());
        const std::int64_t x = pixelEntier(ici.x());
        const std::int64_t y = pixelEntier(ici.y());
        if (!ligne.isEmpty() && x == dernierX && y == dernierY) {
            continue;
        }
        dernierX = x;
        dernierY = y;
        if (ligne.isEmpty()) {
            ligne << ici;
            dernier = ici;
            continue;
        }
        // The straight line from the last point kept cannot enter the view: this point can
        // wait, unless the track comes back into view after it.
        if (dehors(ici) && dehors(dernier) &&
            !QRectF(dernier, ici).normalized().intersects(garde)) {
            enAttente = ici;
            continue;
        }
        if (enAttente) {
            ligne << *enAttente;
            enAttente.reset();
        }
        ligne << ici;
        dernier = ici;
    }
    if (enAttente) {
        ligne << *enAttente;
    }
    return ligne;
}

std::vector<TFleche> fleches(const QPolygonF& ligne, double pas, const QRectF& garde) {
    std::vector<TFleche> resultat;
    double avant = pas / 2; // length left before the next arrow
    for (qsizetype i = 1; i < ligne.size(); ++i) {
        const QPointF debut = ligne[i - 1];
        const QPointF segment = ligne[i] - debut;
        const double longueur = std::hypot(segment.x(), segment.y());
        if (longueur == 0) {
            continue;
        }
        if (avant > longueur) {
            avant -= longueur;
            continue;
        }
        // The segment's arrows lie at avant, avant + pas, ... from its start: only the part of
        // it in `garde` is walked.
        if (const std::optional<TPartie> partie = partieDans(debut, ligne[i], garde)) {
            const QPointF direction = segment / longueur;
            const auto premiere = static_cast<std::int64_t>(
                std::max(0.0, std::ceil((partie->entree * longueur - avant) / pas)));
            const auto derniere =
                static_cast<std::int64_t>(std::floor((partie->sortie * longueur - avant) / pas));
            for (std::int64_t k = premiere; k <= derniere; ++k) {
                const double distance = avant + static_cast<double>(k) * pas;
                resultat.push_back({debut + direction * distance, direction});
            }
        }
        avant = pas - std::fmod(longueur - avant, pas);
    }
    return resultat;
}

std::vector<QPolygonF> morceauxDans(const QPolygonF& ligne, const QRectF& rectangle) {
    std::vector<QPolygonF> morceaux;
    bool ouvert = false; // the last piece goes on at the end of the last segment
    for (qsizetype i = 1; i < ligne.size(); ++i) {
        const QPointF a = ligne[i - 1];
        const QPointF b = ligne[i];
        const std::optional<TPartie> partie = partieDans(a, b, rectangle);
        if (!partie) {
            ouvert = false;
            continue;
        }
        if (!ouvert || partie->entree > 0) {
            morceaux.emplace_back() << a + (b - a) * partie->entree;
        }
        morceaux.back() << a + (b - a) * partie->sortie;
        ouvert = partie->sortie == 1;
    }
    return morceaux;
}

void peintLigne(QPainter& peintre, const std::vector<QPolygonF>& lignes,
                const std::vector<TFleche>& fleches, const QRectF& visible, const QColor& couleur) {
    // How far an arrow reaches from its place, farther than the line's width.
    const double portee = std::max(avantFleche, std::hypot(arriereFleche, demiLargeurFleche));
    const QRectF large = visible.adjusted(-portee, -portee, portee, portee);
    peintre.setPen(QPen(couleur, epaisseurLigne, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QPolygonF& ligne : lignes) {
        if (ligne.size() == 1 && large.contains(ligne.front())) {
            peintre.drawPoint(ligne.front()); // a segment of one point
        }
        for (const QPolygonF& morceau : morceauxDans(ligne, large)) {
            for (qsizetype debut = 0; debut + 1 < morceau.size(); debut += sommetsParMorceau) {
                peintre.drawPolyline(
                    morceau.constData() + debut,
                    static_cast<int>(std::min(sommetsParMorceau + 1, morceau.size() - debut)));
            }
        }
    }
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur);
    for (const TFleche& fleche : fleches) {
        if (!large.contains(fleche.place)) {
            continue;
        }
        const QPointF normale(-fleche.direction.y(), fleche.direction.x());
        const std::array<QPointF, 3> pointe = {
            fleche.place + fleche.direction * avantFleche,
            fleche.place - fleche.direction * arriereFleche + normale * demiLargeurFleche,
            fleche.place - fleche.direction * arriereFleche - normale * demiLargeurFleche};
        peintre.drawPolygon(pointe.data(), static_cast<int>(pointe.size()));
    }
}

void peintLien(QPainter& peintre, QPointF de, QPointF a, const QColor& couleur,
               TLienDessine genre) {
    if (genre == TLienDessine::ecrit) {
        peintre.setPen(QPen(couleur, epaisseurLigne, Qt::DashLine, Qt::FlatCap));
    } else {
        QColor pale = couleur;
        pale.setAlpha(opaciteTrou);
        peintre.setPen(QPen(pale, epaisseurTrou, Qt::DotLine, Qt::FlatCap));
    }
    peintre.drawLine(de, a);
}

void peintLigneSurvolee(QPainter& peintre, const QPolygonF& ligne, const QColor& couleur) {
    QColor survol = couleur;
    survol.setAlpha(opaciteSurvol);
    peintre.setPen(QPen(survol, epaisseurSurvol, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qsizetype debut = 0; debut + 1 < ligne.size(); debut += sommetsParMorceau) {
        peintre.drawPolyline(
            ligne.constData() + debut,
            static_cast<int>(std::min(sommetsParMorceau + 1, ligne.size() - debut)));
    }
}
