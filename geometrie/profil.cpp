#include "geometrie/profil.h"

#include "geometrie/positions.h"

#include <algorithm>
#include <cmath>

namespace {

// The positioned points of the piece in the order written, each given to `f` until it returns
// false.
template <class F>
void chaquePositionne(const TGeometrie& geometrie, const TMorceau& morceau, const F& f) {
    for (std::size_t j = 0; j < morceau.points.nombre; ++j) {
        const std::size_t i = morceau.points[j];
        if (i < geometrie.taille() && geometrie.positionne(i) && !f(i)) {
            return;
        }
    }
}

std::optional<std::size_t> premierPositionne(const TGeometrie& geometrie, const TMorceau& morceau) {
    std::optional<std::size_t> premier;
    chaquePositionne(geometrie, morceau, [&](std::size_t i) {
        premier = i;
        return false;
    });
    return premier;
}

double ecart(const TPoints& points, std::size_t a, std::size_t b) {
    return distanceOrthodromique(*positionPoint(points[a]), *positionPoint(points[b]));
}

// The elevation at `distance` along the places [debut, fin) of the series, from the points on
// either side; none where one of them has no elevation.
std::optional<double> altitudeA(const TSerieProfil& serie, std::size_t debut, std::size_t fin,
                                double distance) {
    const auto premier = serie.points.begin() + static_cast<std::ptrdiff_t>(debut);
    const auto dernier = serie.points.begin() + static_cast<std::ptrdiff_t>(fin);
    auto apres = std::lower_bound(premier, dernier, distance,
                                  [](const TPointProfil& p, double d) { return p.distance < d; });
    if (apres == dernier) {
        --apres;
    }
    const auto avant = apres == premier ? apres : apres - 1;
    if (std::isnan(avant->altitude) || std::isnan(apres->altitude)) {
        return std::nullopt;
    }
    const double longueur = apres->distance - avant->distance;
    const double t =
        longueur <= 0 ? 0 : std::clamp((distance - avant->distance) / longueur, 0.0, 1.0);
    return avant->altitude + t * (apres->altitude - avant->altitude);
}

// The gradient around the column of `sommet` that runs to `finColonne` metres, within the run of
// places [debut, fin) that holds it.
std::optional<double> penteAutour(const TSerieProfil& serie, std::size_t debut, std::size_t fin,
                                  double debutColonne, double finColonne) {
    const double centre = (debutColonne + finColonne) / 2;
    const double demi = std::max(finColonne - debutColonne, longueurPente) / 2;
    const double gauche = std::max(centre - demi, serie.points[debut].distance);
    const double droite = std::min(centre + demi, serie.points[fin - 1].distance);
    // Less than a metre along: no gradient to tell.
    if (droite - gauche < 1) {
        return std::nullopt;
    }
    const std::optional<double> bas = altitudeA(serie, debut, fin, gauche);
    const std::optional<double> haut = altitudeA(serie, debut, fin, droite);
    if (!bas || !haut) {
        return std::nullopt;
    }
    return (*haut - *bas) / (droite - gauche);
}

} // namespace

TSerieProfil serieProfil(const TPoints& points, const TGeometrie& geometrie,
                         std::span<const TMorceau> parcours) {
    TSerieProfil serie;
    std::size_t nombre = 0;
    for (const TMorceau& morceau : parcours) {
        nombre += morceau.points.nombre;
    }
    serie.points.reserve(std::min(nombre, geometrie.nombrePositionnes() + 1));
    double base = 0;
    std::optional<std::size_t> dernier; // the last positioned point written
    for (const TMorceau& morceau : parcours) {
        const std::optional<std::size_t> premier = premierPositionne(geometrie, morceau);
        if (!premier) {
            continue;
        }
        const TLien lien = serie.morceaux.empty() ? TLien::trou : morceau.lien;
        if (dernier && lien != TLien::trou) {
            base += ecart(points, *dernier, *premier);
        }
        serie.morceaux.push_back({serie.points.size(), lien, morceau.points.descendant});
        // Within a piece the points follow one another in the file, one way or the other.
        const double origine = geometrie.distanceDepuisDebut(*premier);
        const std::span<const float> altitudes = geometrie.altitudes();
        chaquePositionne(geometrie, morceau, [&](std::size_t i) {
            serie.points.push_back(
                {i, base + std::abs(geometrie.distanceDepuisDebut(i) - origine), altitudes[i]});
            return true;
        });
        base = serie.points.back().distance;
        dernier = serie.points.back().index;
    }
    return serie;
}

std::optional<double> TSerieProfil::fermeture() const {
    for (const TDebut& debut : morceaux) {
        if (debut.lien == TLien::fermeture) {
            return points[debut.place].distance;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> placeA(const TSerieProfil& serie, double distance) {
    if (serie.points.empty()) {
        return std::nullopt;
    }
    const auto apres =
        std::ranges::lower_bound(serie.points, distance, {}, &TPointProfil::distance);
    if (apres == serie.points.begin()) {
        return 0;
    }
    if (apres == serie.points.end() ||
        distance - (apres - 1)->distance <= apres->distance - distance) {
        return static_cast<std::size_t>(apres - 1 - serie.points.begin());
    }
    return static_cast<std::size_t>(apres - serie.points.begin());
}

std::optional<std::size_t> placeDe(const TSerieProfil& serie, std::size_t index) {
    for (std::size_t m = 0; m < serie.morceaux.size(); ++m) {
        const auto premier =
            serie.points.begin() + static_cast<std::ptrdiff_t>(serie.morceaux[m].place);
        const auto dernier =
            serie.points.begin() + static_cast<std::ptrdiff_t>(serie.finMorceau(m));
        const auto trouve =
            serie.morceaux[m].descendant
                ? std::ranges::lower_bound(premier, dernier, index, std::greater{},
                                           &TPointProfil::index)
                : std::ranges::lower_bound(premier, dernier, index, {}, &TPointProfil::index);
        if (trouve != dernier && trouve->index == index) {
            return static_cast<std::size_t>(trouve - serie.points.begin());
        }
    }
    return std::nullopt;
}

std::vector<TSommetProfil> sommetsProfil(const TSerieProfil& serie, double largeurColonne) {
    std::vector<TSommetProfil> sommets;
    // Where each vertex's column begins among the points, and the run (between two gaps) that
    // holds it, for its gradient.
    std::vector<std::size_t> places;
    std::vector<std::size_t> debutsRuns;
    std::size_t prochainMorceau = 0;
    bool trou = true;
    double colonne = -1;
    for (std::size_t p = 0; p < serie.points.size(); ++p) {
        const TPointProfil& point = serie.points[p];
        std::optional<TArrivee> debut;
        if (prochainMorceau < serie.morceaux.size() && serie.morceaux[prochainMorceau].place == p) {
            debut = serie.morceaux[prochainMorceau].lien == TLien::trou ? TArrivee::trou
                                                                        : TArrivee::raccord;
            if (*debut == TArrivee::trou) {
                debutsRuns.push_back(p);
            }
            ++prochainMorceau;
        }
        if (std::isnan(point.altitude)) {
            trou = true;
            continue;
        }
        const double ici = std::floor(point.distance / largeurColonne);
        if (!debut && !trou && ici == colonne) {
            sommets.back().min = std::min(sommets.back().min, point.altitude);
            sommets.back().max = std::max(sommets.back().max, point.altitude);
            continue;
        }
        const TArrivee arrivee = trou ? TArrivee::trou : debut.value_or(TArrivee::ligne);
        sommets.push_back({point.distance, point.altitude, point.altitude, arrivee, std::nullopt});
        places.push_back(p);
        colonne = ici;
        trou = false;
    }
    if (debutsRuns.empty() || debutsRuns.front() != 0) {
        debutsRuns.insert(debutsRuns.begin(), 0);
    }
    std::size_t run = 0;
    for (std::size_t v = 0; v < sommets.size(); ++v) {
        while (run + 1 < debutsRuns.size() && debutsRuns[run + 1] <= places[v]) {
            ++run;
        }
        const std::size_t finRun =
            run + 1 < debutsRuns.size() ? debutsRuns[run + 1] : serie.points.size();
        const double finColonne = v + 1 < sommets.size() && places[v + 1] < finRun
                                      ? sommets[v + 1].distance
                                      : serie.points[finRun - 1].distance;
        sommets[v].pente =
            penteAutour(serie, debutsRuns[run], finRun, sommets[v].distance, finColonne);
    }
    return sommets;
}

int classePente(double pente) {
    const int rang = std::min(classesPente - 1, static_cast<int>(std::abs(pente) * 100 / 3));
    return pente < 0 ? -1 - rang : rang;
}
