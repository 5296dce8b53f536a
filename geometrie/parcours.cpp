#include "geometrie/parcours.h"

#include <algorithm>

namespace {

// The part of `parcours` that stands in `segment`, in the same direction; none is empty.
TParcours partieDans(TParcours parcours, TPlagePoints segment) {
    const std::size_t bas = parcours.descendant ? parcours[parcours.nombre - 1] : parcours.premier;
    const std::size_t debut = std::max(bas, segment.debut);
    const std::size_t fin = std::min(bas + parcours.nombre, segment.fin);
    if (debut >= fin) {
        return {debut, 0, parcours.descendant};
    }
    return parcours.descendant ? TParcours{fin - 1, fin - debut, true}
                               : TParcours{debut, fin - debut, false};
}

// The run cut at the segments it goes through, in its order: from one to the next the output
// writes a straight line.
void ajouteCoupe(std::vector<TMorceau>& morceaux, TParcours run,
                 std::span<const TPlagePoints> segments, TLien lienDebut) {
    TLien lien = lienDebut;
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const TPlagePoints segment = segments[run.descendant ? segments.size() - 1 - j : j];
        const TParcours partie = partieDans(run, segment);
        if (partie.nombre == 0) {
            continue;
        }
        morceaux.push_back({partie, morceaux.empty() ? TLien::trou : lien});
        lien = TLien::raccord;
    }
}

} // namespace

std::vector<TMorceau> parcours(std::span<const TPlagePoints> segments, TOrdreSortie ordre) {
    std::vector<TMorceau> morceaux;
    if (ordre.action == TAction::lecture || ordre.action == TAction::inversion) {
        const bool inverse = ordre.action == TAction::inversion;
        for (std::size_t j = 0; j < segments.size(); ++j) {
            const TPlagePoints s = segments[inverse ? segments.size() - 1 - j : j];
            morceaux.push_back(
                {TParcours{inverse ? s.fin - 1 : s.debut, s.fin - s.debut, inverse}, TLien::trou});
        }
        return morceaux;
    }
    const auto premier = std::find_if(segments.begin(), segments.end(), [&](TPlagePoints s) {
        return s.fin > ordre.trace.debut && s.debut < ordre.trace.fin;
    });
    const auto fin = std::find_if(premier, segments.end(),
                                  [&](TPlagePoints s) { return s.debut >= ordre.trace.fin; });
    const std::span<const TPlagePoints> tournee(premier, fin);
    if (tournee.empty()) {
        return morceaux;
    }
    const TPlagePoints trace{tournee.front().debut, tournee.back().fin};
    const std::size_t depart =
        std::clamp(ordre.depart.value_or(trace.debut), trace.debut, trace.fin - 1);
    const std::array<TParcours, 2> runs =
        ordreBoucle(trace, depart, ordre.action == TAction::origineInversee);
    ajouteCoupe(morceaux, runs[0], tournee, TLien::trou);
    // From the track's one end to its other: the straight line that closes the loop.
    ajouteCoupe(morceaux, runs[1], tournee, TLien::fermeture);
    return morceaux;
}
