#include "geometrie/profil.h"

#include "geometrie/boucle.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds the positioned points of [debut, fin) to the series, each step measured along the track.
void ajoutePartie(TSerieProfil& serie, const TGeometrie& geometrie, std::size_t debut,
                  std::size_t fin, double origine) {
    const std::span<const float> altitudes = geometrie.altitudes();
    for (std::size_t i = debut; i < fin; ++i) {
        if (geometrie.positionne(i)) {
            serie.points.push_back({i, origine + geometrie.distanceDepuisDebut(i), altitudes[i]});
        }
    }
}

} // namespace

TSerieProfil serieProfil(const TPoints& points, const TGeometrie& geometrie, TOrdreSortie ordre) {
    TSerieProfil serie;
    const std::optional<std::size_t> dernier = geometrie.dernierPositionne();
    if (!dernier) {
        return serie;
    }
    const double longueur = geometrie.distanceDepuisDebut(*dernier);
    serie.points.reserve(geometrie.nombrePositionnes() + 1);
    if (ordre.inverse) {
        serie.inverse = true;
        const std::span<const float> altitudes = geometrie.altitudes();
        for (std::size_t i = geometrie.taille(); i-- > 0;) {
            if (geometrie.positionne(i)) {
                serie.points.push_back(
                    {i, longueur - geometrie.distanceDepuisDebut(i), altitudes[i]});
            }
        }
        return serie;
    }
    const TPlagePoints tournee = ordre.trace.dans(geometrie.taille());
    const std::size_t debut = tournee.debut;
    const std::size_t fin = tournee.fin;
    if (debut == fin) {
        return serie;
    }
    const std::size_t depart = std::clamp(ordre.depart.value_or(debut), debut, fin - 1);
    const auto premierPositionne = [&](std::size_t depuis) {
        while (depuis < fin && !geometrie.positionne(depuis)) {
            ++depuis;
        }
        return depuis;
    };
    // From the new start on, distances count from the first positioned point at or after it.
    const std::size_t premier = premierPositionne(depart);
    if (premier < fin) {
        ajoutePartie(serie, geometrie, premier, fin, -geometrie.distanceDepuisDebut(premier));
    }
    serie.debutSecondePartie = serie.points.size();
    // Then the straight line from the old end to the old start, and the start up to the new one.
    const double jonction =
        serie.points.empty()
            ? 0
            : serie.points.back().distance + ecartBoucle(points, {debut, fin}).value_or(0);
    if (const std::size_t debutPositionne = premierPositionne(debut); debutPositionne <= depart) {
        ajoutePartie(serie, geometrie, debutPositionne, depart + 1,
                     jonction - geometrie.distanceDepuisDebut(debutPositionne));
    }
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
    // Within each part the file's indices run one way: up, or down for the reversal.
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
