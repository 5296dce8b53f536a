#include "indications/parcours.h"

#include "geometrie/kilometres.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t ecart(std::size_t a, std::size_t b) {
    return a > b ? a - b : b - a;
}

} // namespace

TMetresTrace::TMetresTrace(const TSerieProfil& lue, TPlagePoints plage)
    : debut_(plage.debut), metres_(plage.fin - plage.debut, -1) {
    // The series of the file as read holds its positioned points in file order.
    const auto premier =
        std::ranges::lower_bound(lue.points, plage.debut, {}, &TPointProfil::index);
    for (auto p = premier; p != lue.points.end() && p->index < plage.fin; ++p) {
        metres_[p->index - plage.debut] = p->distance;
    }
    const auto positionne =
        std::find_if(metres_.begin(), metres_.end(), [](double m) { return m >= 0; });
    double precedent = positionne == metres_.end() ? 0 : *positionne;
    for (double& m : metres_) {
        m = m >= 0 ? m : precedent;
        precedent = m;
    }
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

TParcoursEcrit::TParcoursEcrit(TPlagePoints plage, const TOrdreSortie& ordre,
                               std::size_t nombrePoints, std::span<const TMorceau> morceaux,
                               const TSerieProfil& serie) {
    const bool inversion = ordre.action == TAction::inversion;
    const bool nouveauDepart =
        ordre.action == TAction::origine || ordre.action == TAction::origineInversee;
    inverse_ = inversion || ordre.action == TAction::origineInversee;
    recrit_ = inversion || (nouveauDepart && ordre.trace.debut == plage.debut);
    if (!recrit_) {
        // Written as it was, one record more before it where a new start's track comes first.
        morceaux_ = {{TParcours{plage.debut, plage.fin - plage.debut, false}}};
        metres_.assign(plage.fin - plage.debut, 0);
        base_ = plage.debut + (nouveauDepart && ordre.trace.debut < plage.debut ? 1 : 0);
        inverse_ = false;
        return;
    }
    for (const TMorceau& morceau : morceaux) {
        if (morceau.points.nombre > 0 && plage.contient(morceau.points[0])) {
            morceaux_.push_back(morceau);
        }
    }
    base_ = inversion ? nombrePoints - plage.fin : plage.debut;
    // The series holds the positioned points of the records, in their order.
    std::size_t place = 0;
    while (place < serie.points.size() && !plage.contient(serie.points[place].index)) {
        ++place;
    }
    std::optional<double> metres;
    for (const TMorceau& morceau : morceaux_) {
        for (std::size_t j = 0; j < morceau.points.nombre; ++j) {
            if (place < serie.points.size() && serie.points[place].index == morceau.points[j]) {
                metres = serie.points[place++].distance;
            }
            metres_.push_back(metres.value_or(-1));
        }
    }
    // Before the first positioned record, the ride has gone nowhere yet.
    const auto premier =
        std::find_if(metres_.begin(), metres_.end(), [](double m) { return m >= 0; });
    std::fill(metres_.begin(), premier, premier == metres_.end() ? 0 : *premier);
}

std::pair<std::size_t, std::size_t> TParcoursEcrit::morceauDe(std::size_t rang) const {
    std::size_t m = 0;
    std::size_t debut = 0;
    while (m + 1 < morceaux_.size() && debut + morceaux_[m].points.nombre <= rang) {
        debut += morceaux_[m].points.nombre;
        ++m;
    }
    return {m, debut};
}

std::size_t TParcoursEcrit::rang(std::size_t i) const {
    std::size_t rang = 0;
    for (const TMorceau& morceau : morceaux_) {
        const TParcours& points = morceau.points;
        const std::size_t premier = points[0];
        const std::size_t dernier = points[points.nombre - 1];
        if (std::min(premier, dernier) <= i && i <= std::max(premier, dernier)) {
            return rang + ecart(i, premier);
        }
        rang += points.nombre;
    }
    return 0;
}

std::size_t TParcoursEcrit::point(std::size_t rang) const {
    const auto [m, debut] = morceauDe(rang);
    return morceaux_[m].points[rang - debut];
}

std::vector<double> TParcoursEcrit::secondes(const TAllures& allures) const {
    std::vector<double> secondes(metres_.size(), 0);
    std::size_t rang = 0;
    std::optional<std::size_t> precedent; // the point of the record before, within the run
    for (const TMorceau& morceau : morceaux_) {
        for (std::size_t j = 0; j < morceau.points.nombre; ++j, ++rang) {
            if (rang == 0) {
                precedent = morceau.points[j];
                continue;
            }
            const std::size_t ici = morceau.points[j];
            // Within a run, a step of the file; from one run to the next, a straight line (or a
            // gap, which adds no metre).
            secondes[rang] =
                secondes[rang - 1] +
                (j > 0 ? std::abs(allures.secondes(ici) - allures.secondes(*precedent))
                       : (metres_[rang] - metres_[rang - 1]) * allures.allureMoyenne());
            precedent = ici;
        }
    }
    return secondes;
}
