#include "geometrie/profil.h"

#include "geometrie/boucle.h"
#include "track/ordre_points.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Adds the positioned points of `parcours` to the series, the first at `origine` metres and each
// next one as far on as it lies along the track from it.
void ajoutePartie(TSerieProfil& serie, const TGeometrie& geometrie, TParcours parcours,
                  double origine) {
    const std::span<const float> altitudes = geometrie.altitudes();
    std::optional<double> premier; // the first point's distance along the track
    for (std::size_t j = 0; j < parcours.nombre; ++j) {
        const std::size_t i = parcours[j];
        if (!geometrie.positionne(i)) {
            continue;
        }
        const double ici = geometrie.distanceDepuisDebut(i);
        premier = premier.value_or(ici);
        serie.points.push_back(
            {i, origine + (parcours.descendant ? *premier - ici : ici - *premier), altitudes[i]});
    }
}

} // namespace

TSerieProfil serieProfil(const TPoints& points, const TGeometrie& geometrie, TOrdreSortie ordre) {
    TSerieProfil serie;
    serie.inverse = ordre.inverse;
    const TPlagePoints ecrits =
        (ordre.nouveauDepart ? ordre.trace : tousLesPoints).dans(geometrie.taille());
    if (ecrits.debut == ecrits.fin) {
        return serie;
    }
    serie.points.reserve(geometrie.nombrePositionnes() + 1);
    if (!ordre.nouveauDepart) {
        const TParcours tous{ecrits.debut, ecrits.fin - ecrits.debut, false};
        ajoutePartie(serie, geometrie, ordre.inverse ? inverse(tous) : tous, 0);
        return serie;
    }
    const std::size_t depart =
        std::clamp(ordre.depart.value_or(ecrits.debut), ecrits.debut, ecrits.fin - 1);
    const std::array<TParcours, 2> parties = ordreBoucle(ecrits, depart, ordre.inverse);
    ajoutePartie(serie, geometrie, parties[0], 0);
    serie.debutSecondePartie = serie.points.size();
    // Then the straight line between the track's old ends, and the rest up to the new start.
    const double jonction = serie.points.empty() ? 0
                                                 : serie.points.back().distance +
                                                       ecartBoucle(points, ecrits).value_or(0);
    ajoutePartie(serie, geometrie, parties[1], jonction);
    if (serie.debutSecondePartie > 0 && serie.points.size() > serie.debutSecondePartie) {
        serie.jonction = jonction;
    }
    return serie;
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
    // Within each part the file's indices run one way: up, or down the other way.
    const auto cherche = [&](std::size_t debut, std::size_t fin) -> std::optional<std::size_t> {
        const auto premier = serie.points.begin() + static_cast<std::ptrdiff_t>(debut);
        const auto dernier = serie.points.begin() + static_cast<std::ptrdiff_t>(fin);
        const auto trouve =
            serie.inverse
                ? std::ranges::lower_bound(premier, dernier, index, std::greater{},
                                           &TPointProfil::index)
                : std::ranges::lower_bound(premier, dernier, index, {}, &TPointProfil::index);
        if (trouve == dernier || trouve->index != index) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(trouve - serie.points.begin());
    };
    if (const std::optional<std::size_t> place = cherche(0, serie.debutSecondePartie)) {
        return place;
    }
    return cherche(serie.debutSecondePartie, serie.points.size());
}

std::vector<TSommetProfil> sommetsProfil(const TSerieProfil& serie, double largeurColonne) {
    std::vector<TSommetProfil> sommets;
    bool trou = true;
    double colonne = -1;
    for (const TPointProfil& point : serie.points) {
        if (std::isnan(point.altitude)) {
            trou = true;
            continue;
        }
        const double ici = std::floor(point.distance / largeurColonne);
        if (!trou && ici == colonne) {
            sommets.back().min = std::min(sommets.back().min, point.altitude);
            sommets.back().max = std::max(sommets.back().max, point.altitude);
            continue;
        }
        sommets.push_back({point.distance, point.altitude, point.altitude, trou});
        colonne = ici;
        trou = false;
    }
    return sommets;
}
