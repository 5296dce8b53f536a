#include "indications/parcours.h"

#include "geometrie/positions.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t ecart(std::size_t a, std::size_t b) {
    return a > b ? a - b : b - a;
}

} // namespace

double TMetresTrace::en(std::size_t i) const {
    for (std::size_t j = i + 1; j > plage_.debut; --j) {
        if (geometrie_.positionne(j - 1)) {
            return geometrie_.distanceDepuisDebut(j - 1);
        }
    }
    for (std::size_t j = i + 1; j < plage_.fin; ++j) {
        if (geometrie_.positionne(j)) {
            return geometrie_.distanceDepuisDebut(j);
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

TParcours::TParcours(TPlagePoints plage, const TOrdreSortie& ordre, const TPoints& points,
                     const TMetresTrace& metres)
    : metres_(metres) {
    const std::size_t dernier = plage.fin - 1;
    if (ordre.inverse || !ordre.depart) {
        courses_ = {{dernier, plage.debut, 0}};
        base_ = points.size() - plage.fin;
        inverse_ = true;
        return;
    }
    const std::size_t k = *ordre.depart;
    if (!plage.contient(k)) {
        courses_ = {{plage.debut, dernier, 0}};
        base_ = plage.debut + (k < plage.debut ? 1 : 0);
        recrit_ = false;
        return;
    }
    courses_ = {{k, dernier, 0}, {plage.debut, k, plage.fin - k}};
    base_ = plage.debut;
    // The output goes straight from the track's last point to its first.
    if (const auto extremes = metres.extremites()) {
        const std::optional<TLatLon> premier = positionPoint(points[extremes->first]);
        const std::optional<TLatLon> fin = positionPoint(points[extremes->second]);
        couture_ = premier && fin ? distanceOrthodromique(*fin, *premier) : 0;
    }
}

std::size_t TParcours::rang(std::size_t i) const {
    for (const TCourse& course : courses_) {
        if (std::min(course.premier, course.dernier) <= i &&
            i <= std::max(course.premier, course.dernier)) {
            return course.rang + ecart(i, course.premier);
        }
    }
    return 0;
}

std::size_t TParcours::dernierRang() const {
    const TCourse& derniere = courses_.back();
    return derniere.rang + ecart(derniere.dernier, derniere.premier);
}

std::size_t TParcours::courseDe(std::size_t rang) const {
    std::size_t c = 0;
    while (c + 1 < courses_.size() && courses_[c + 1].rang <= rang) {
        ++c;
    }
    return c;
}

std::size_t TParcours::point(std::size_t rang) const {
    const TCourse& course = courses_[courseDe(rang)];
    const std::size_t decalage = rang - course.rang;
    return course.premier > course.dernier ? course.premier - decalage : course.premier + decalage;
}

double TParcours::metres(std::size_t rang) const {
    const std::size_t c = courseDe(rang);
    double metres = 0;
    for (std::size_t q = 0; q < c; ++q) {
        metres +=
            std::abs(metres_.en(courses_[q].dernier) - metres_.en(courses_[q].premier)) + couture_;
    }
    return metres + std::abs(metres_.en(point(rang)) - metres_.en(courses_[c].premier));
}

double TParcours::secondes(std::size_t rang, const TAllures& allures) const {
    const std::size_t c = courseDe(rang);
    double secondes = 0;
    for (std::size_t q = 0; q < c; ++q) {
        secondes += std::abs(allures.secondes(courses_[q].dernier) -
                             allures.secondes(courses_[q].premier)) +
                    couture_ * allures.allureMoyenne();
    }
    return secondes +
           std::abs(allures.secondes(point(rang)) - allures.secondes(courses_[c].premier));
}
