#include "indications/parcours.h"

#include "geometrie/kilometres.h"
#include "geometrie/positions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::size_t ecart(std::size_t a, std::size_t b) {
    return a > b ? a - b : b - a;
}

} // namespace

double TMetresTrace::en(std::size_t i) const {
    for (std::size_t j = i + 1; j > plage_.debut; --j) {
        if (const std::optional<double> metres = distanceLeLong(geometrie_, j - 1)) {
            return *metres;
        }
    }
    for (std::size_t j = i + 1; j < plage_.fin; ++j) {
        if (const std::optional<double> metres = distanceLeLong(geometrie_, j)) {
            return *metres;
        }
    }
    return 0;
}

std::optional<std::pair<std::size_t, std::size_t>> TMetresTrace::extremites() const {
    return geometrie_.extremitesPositionnees(plage_);
}

TAllures::TAllures(std::vector<std::pair<std::size_t, std::optional<double>>> temps,
                   const TMetresTrace& metres, TPlagePoints plage)
    : metres_(metres) {
    std::stable_sort(temps.begin(), temps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The stretch before the first instruction has no time of its own.
    troncons_.push_back({plage.debut, metres.en(plage.debut), 0, std::nullopt});
    for (const auto& entree : temps) {
        troncons_.push_back({entree.first, metres.en(entree.first), 0, std::nullopt});
    }
    const double fin = metres.en(plage.fin - 1);
    for (std::size_t t = 1; t < troncons_.size(); ++t) {
        const std::optional<double> secondes = temps[t - 1].second;
        const double longueur =
            (t + 1 < troncons_.size() ? troncons_[t + 1].metres : fin) - troncons_[t].metres;
        if (secondes && *secondes >= 0 && longueur > 0) {
            troncons_[t].allure = *secondes / longueur;
            secondesConnues_ += *secondes;
            metresConnus_ += longueur;
        }
    }
    for (std::size_t t = 1; t < troncons_.size(); ++t) {
        const TTroncon& avant = troncons_[t - 1];
        const double allure = avant.allure.value_or(allureMoyenne());
        troncons_[t].secondes = avant.secondes + allure * (troncons_[t].metres - avant.metres);
    }
}

double TAllures::secondes(std::size_t i) const {
    const auto apres = std::upper_bound(
        troncons_.begin(), troncons_.end(), i,
        [](std::size_t point, const TTroncon& troncon) { return point < troncon.debut; });
    const TTroncon& troncon = apres == troncons_.begin() ? troncons_.front() : *(apres - 1);
    const double allure = troncon.allure.value_or(allureMoyenne());
    return troncon.secondes + allure * (metres_.en(i) - troncon.metres);
}

TParcoursEcrit::TParcoursEcrit(TPlagePoints plage, const TOrdreSortie& ordre, const TPoints& points,
                               const TMetresTrace& metres)
    : metres_(metres) {
    const TParcours aller{plage.debut, plage.fin - plage.debut, false};
    if (!ordre.nouveauDepart) {
        courses_ = {ordre.inverse ? ::inverse(aller) : aller};
        base_ = ordre.inverse ? points.size() - plage.fin : plage.debut;
        recrit_ = ordre.inverse;
        inverse_ = ordre.inverse;
        return;
    }
    const std::size_t k = ordre.depart.value_or(ordre.trace.debut);
    if (!plage.contient(k)) {
        courses_ = {aller};
        base_ = plage.debut + (k < plage.debut ? 1 : 0);
        recrit_ = false;
        return;
    }
    const std::array<TParcours, 2> boucle = ordreBoucle(plage, k, ordre.inverse);
    courses_ = {boucle.begin(), boucle.end()};
    base_ = plage.debut;
    inverse_ = ordre.inverse;
    // The output goes straight from one end of the track to the other.
    if (const auto extremes = metres.extremites()) {
        const std::optional<TLatLon> premier = positionPoint(points[extremes->first]);
        const std::optional<TLatLon> dernier = positionPoint(points[extremes->second]);
        couture_ = premier && dernier ? distanceOrthodromique(*dernier, *premier) : 0;
    }
}

std::size_t TParcoursEcrit::rang(std::size_t i) const {
    std::size_t rang = 0;
    for (const TParcours& course : courses_) {
        const std::size_t premier = course[0];
        const std::size_t dernier = course[course.nombre - 1];
        if (std::min(premier, dernier) <= i && i <= std::max(premier, dernier)) {
            return rang + ecart(i, premier);
        }
        rang += course.nombre;
    }
    return 0;
}

std::size_t TParcoursEcrit::dernierRang() const {
    std::size_t records = 0;
    for (const TParcours& course : courses_) {
        records += course.nombre;
    }
    return records - 1;
}

std::pair<std::size_t, std::size_t> TParcoursEcrit::courseDe(std::size_t rang) const {
    std::size_t c = 0;
    std::size_t debut = 0;
    while (c + 1 < courses_.size() && debut + courses_[c].nombre <= rang) {
        debut += courses_[c].nombre;
        ++c;
    }
    return {c, debut};
}

std::size_t TParcoursEcrit::point(std::size_t rang) const {
    const auto [c, debut] = courseDe(rang);
    return courses_[c][rang - debut];
}

template <class Mesure>
double TParcoursEcrit::leLong(std::size_t rang, const Mesure& mesure, double couture) const {
    const auto [c, debut] = courseDe(rang);
    double total = 0;
    for (std::size_t q = 0; q < c; ++q) {
        const TParcours& course = courses_[q];
        total += std::abs(mesure(course[course.nombre - 1]) - mesure(course[0])) + couture;
    }
    return total + std::abs(mesure(courses_[c][rang - debut]) - mesure(courses_[c][0]));
}

double TParcoursEcrit::metres(std::size_t rang) const {
    return leLong(
        rang, [&](std::size_t i) { return metres_.en(i); }, couture_);
}

double TParcoursEcrit::secondes(std::size_t rang, const TAllures& allures) const {
    return leLong(
        rang, [&](std::size_t i) { return allures.secondes(i); },
        couture_ * allures.allureMoyenne());
}
