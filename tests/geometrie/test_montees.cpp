// The climbs of a ride, found along its elevation with the dead band.
#include "geometrie/montees.h"
#include "tests/support/trace_ecrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double pas = 111.195; // metres between two points: 0.001° along the equator

// A track along the equator whose points have these elevations (empty for none).
TTraceEcrite trace(const std::vector<std::string>& altitudes) {
    std::vector<TPointEcrit> points;
    for (std::size_t i = 0; i < altitudes.size(); ++i) {
        points.push_back({"0", std::to_string(0.001 * static_cast<double>(i)), altitudes[i]});
    }
    return TTraceEcrite(points);
}

// `n` points from `depuis` by `parPas` metres a step, the first left out.
void ajoute(std::vector<std::string>& altitudes, int n, double parPas) {
    const double depuis = altitudes.empty() ? 0 : std::stod(altitudes.back());
    for (int i = 1; i <= n; ++i) {
        altitudes.push_back(std::to_string(depuis + parPas * i));
    }
}

std::vector<std::string> profil(double depart, const std::vector<std::pair<int, double>>& pentes) {
    std::vector<std::string> altitudes = {std::to_string(depart)};
    for (const auto& [n, parPas] : pentes) {
        ajoute(altitudes, n, parPas);
    }
    return altitudes;
}

struct TMonteeAttendue {
    double distance; // in steps
    double longueur; // in steps
    double gain;     // metres
};

TEST(Montees, TheClimbsOfARide) {
    // Noise of ±3 m round 200 m, a point every step.
    std::vector<std::string> bruit;
    for (int i = 0; i < 40; ++i) {
        bruit.push_back(std::to_string(200 + (i % 2 == 0 ? 3 : -3)));
    }
    struct TCas {
        const char* nom;
        std::vector<std::string> altitudes;
        std::vector<TPlagePoints> segments;
        std::vector<TMonteeAttendue> attendues;
    };
    const std::vector<TCas> cas = {
        {"flat", profil(300, {{30, 0}}), {}, {}},
        {"noise under the dead band", bruit, {}, {}},
        // 2 flat steps, 10 steps up 6 m each, then down.
        {"one climb", profil(100, {{2, 0}, {10, 6}, {5, -6}}), {}, {{2, 10, 60}}},
        // Up 60 m, a dip of 10 m over 2 steps, up 60 m again: one climb of 110 m.
        {"two climbs joined over a short dip",
         profil(100, {{10, 6}, {2, -5}, {10, 6}}),
         {},
         {{0, 22, 110}}},
        // Up 120 m, then a dip of 28 m over 5 steps with a bump of 6 m in it, up 60 m again:
        // the bump stays below the top, so it is part of the dip, and this is one climb.
        {"two climbs joined over a dip with a bump in it",
         profil(100, {{20, 6}, {2, -10}, {1, 6}, {2, -7}, {10, 6}}),
         {},
         {{0, 35, 152}}},
        // Its lowest 5 steps after the top, then a rise of 20 m that stays below the top and
        // a noisy drop of 7 m 10 steps (1.1 km) after it: still one climb.
        {"two climbs joined over a dip that ends with noise",
         profil(100, {{20, 6}, {5, -28.0 / 5}, {4, 5}, {1, -7}, {10, 6}}),
         {},
         {{0, 40, 165}}},
        // Up 200 m, a dip of 45 m, a rise of 36 m that stays below the top, then down to the
        // end: that rise is a climb of its own.
        {"a climb within the dip after the last top",
         profil(100, {{25, 8}, {3, -15}, {6, 6}, {10, -10}}),
         {},
         {{0, 25, 200}, {28, 6, 36}}},
        // The same with a dip of 40 m: two climbs.
        {"two climbs apart over a deep dip",
         profil(100, {{10, 6}, {4, -10}, {10, 6}}),
         {},
         {{0, 10, 60}, {14, 10, 60}}},
        // A dip of 10 m that lasts 12 steps (1.3 km): no longer a dip within one climb.
        {"two climbs apart over a long dip",
         profil(100, {{10, 6}, {12, -10.0 / 12}, {10, 6}}),
         {},
         {{0, 10, 60}, {22, 10, 60}}},
        // Too little gain, or too short.
        {"29 m is no climb", profil(100, {{10, 2.9}}), {}, {}},
        {"4 steps are no climb", profil(100, {{4, 10}}), {}, {}},
        // The same climb cut by a gap between two tracks: neither half is one.
        {"a gap cuts a climb", profil(100, {{10, 5}}), {{0, 6}, {6, 11}}, {}},
        {"a point without elevation cuts a climb",
         [] {
             std::vector<std::string> a = profil(100, {{10, 5}});
             a[6] = "";
             return a;
         }(),
         {},
         {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TTraceEcrite points = trace(c.altitudes);
        const TGeometrie geometrie(points.points());
        const std::vector<TPlagePoints> segments =
            c.segments.empty() ? std::vector<TPlagePoints>{{0, c.altitudes.size()}} : c.segments;
        const std::vector<TMontee> trouvees = montees(serieProfil(
            points.points(), geometrie, parcours(segments, {.action = TAction::lecture})));
        ASSERT_EQ(trouvees.size(), c.attendues.size());
        for (std::size_t m = 0; m < trouvees.size(); ++m) {
            EXPECT_NEAR(trouvees[m].distance, c.attendues[m].distance * pas, 1) << m;
            EXPECT_NEAR(trouvees[m].longueur, c.attendues[m].longueur * pas, 1) << m;
            EXPECT_NEAR(trouvees[m].gain, c.attendues[m].gain, 1e-3) << m;
        }
    }
}

// A climb's line: where it starts, its length, its mean gradient and its gain.
TEST(Montees, TheirText) {
    EXPECT_EQ(texteMontee({0, 1, 12437, 3240, 196}), "km 12,4\u00A0: 3,2 km à 6,0 % (+196 m)");
    EXPECT_EQ(texteMontee({0, 1, 0, 800, 48.8}), "km 0,0\u00A0: 800 m à 6,1 % (+49 m)");
}

} // namespace
