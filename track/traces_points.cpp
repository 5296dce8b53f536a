#include "track/traces_points.h"

#include <algorithm>

namespace {

// Calls `f(t, points)` for each segment that holds points, `t` the rank of its track in the file.
template <class F> void chaqueSegment(const TTrace& autour, std::size_t nombrePoints, const F& f) {
    // Each group's members run up to the next group's first one.
    const auto finSegment = [&](std::size_t s) -> std::size_t {
        return s + 1 < autour.segments.size() ? autour.segments[s + 1].premier : nombrePoints;
    };
    const auto finTrace = [&](std::size_t t) -> std::size_t {
        return t + 1 < autour.traces.size() ? autour.traces[t + 1].premier : autour.segments.size();
    };
    for (std::size_t t = 0; t < autour.traces.size(); ++t) {
        for (std::size_t s = autour.traces[t].premier; s < finTrace(t); ++s) {
            if (autour.segments[s].premier != finSegment(s)) {
                f(t, TPlagePoints{autour.segments[s].premier, finSegment(s)});
            }
        }
    }
}

} // namespace

std::vector<TTracePoints> tracesAvecPoints(const TTrace& autour, std::size_t nombrePoints) {
    std::vector<TTracePoints> resultat;
    std::size_t derniere = SIZE_MAX;
    chaqueSegment(autour, nombrePoints, [&](std::size_t t, TPlagePoints segment) {
        if (t != derniere) {
            derniere = t;
            resultat.push_back({segment, 0});
        }
        resultat.back().points.fin = segment.fin;
        ++resultat.back().segments;
    });
    if (resultat.empty() && nombrePoints > 0) {
        resultat.push_back({{0, nombrePoints}, 1});
    }
    return resultat;
}

std::vector<TPlagePoints> segmentsDuFichier(const TTrace& autour, std::size_t nombrePoints) {
    std::vector<TPlagePoints> resultat;
    chaqueSegment(autour, nombrePoints,
                  [&](std::size_t, TPlagePoints segment) { resultat.push_back(segment); });
    if (resultat.empty() && nombrePoints > 0) {
        resultat.push_back({0, nombrePoints});
    }
    return resultat;
}
