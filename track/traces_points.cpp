#include "track/traces_points.h"

#include <algorithm>

std::vector<TTracePoints> tracesAvecPoints(const TTrace& autour, std::size_t nombrePoints) {
    // Each group's members run up to the next group's first one.
    const auto finSegment = [&](std::size_t s) -> std::size_t {
        return s + 1 < autour.segments.size() ? autour.segments[s + 1].premier : nombrePoints;
    };
    const auto finTrace = [&](std::size_t t) -> std::size_t {
        return t + 1 < autour.traces.size() ? autour.traces[t + 1].premier : autour.segments.size();
    };
    std::vector<TTracePoints> resultat;
    for (std::size_t t = 0; t < autour.traces.size(); ++t) {
        TTracePoints trace;
        for (std::size_t s = autour.traces[t].premier; s < finTrace(t); ++s) {
            if (autour.segments[s].premier == finSegment(s)) {
                continue;
            }
            if (trace.segments == 0) {
                trace.points.debut = autour.segments[s].premier;
            }
            trace.points.fin = finSegment(s);
            ++trace.segments;
        }
        if (trace.segments > 0) {
            resultat.push_back(trace);
        }
    }
    if (resultat.empty() && nombrePoints > 0) {
        resultat.push_back({{0, nombrePoints}, 1});
    }
    return resultat;
}
