// The figures of a track and its elevation profile in the order written.
#include "geometrie/chiffres.h"
#include "geometrie/profil.h"
#include "geometrie/texte_nombre.h"
#include "tests/support/trace_ecrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float aucune = std::numeric_limits<float>::quiet_NaN();

TEST(Denivele, FollowsTheElevationWithAFiveMetreDeadBand) {
    struct TCas {
        const char* nom;
        std::vector<float> altitudes;
        std::optional<double> montee;
        double descente = 0;
    };
    const std::vector<TCas> cas = {
        {"flat", {300, 300, 300, 300}, 0},
        {"one climb then down", {100, 110, 130, 160, 150, 120}, 60, 40},
        // 4.9 m of noise each way: nothing; exactly 5 m is not more than the band.
        {"noise under 5 m", {200, 204.9F, 196, 200, 205, 195.1F}, 0},
        // A slow climb counts from the reference once it crosses the band; what is left under
        // the band at the top is not climbing.
        {"slow climb", {100, 102, 104, 106, 108, 110}, 6},
        {"gaps are left out", {aucune, 100, aucune, 120, aucune, 90}, 20, 30},
        {"one point", {512}, 0},
        {"no elevation", {aucune, aucune}, std::nullopt},
        {"no point", {}, std::nullopt},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<TDenivele> d = denivele(c.altitudes);
        ASSERT_EQ(d.has_value(), c.montee.has_value());
        if (d) {
            EXPECT_NEAR(d->montee, *c.montee, 1e-3);
            EXPECT_NEAR(d->descente, c.descente, 1e-3);
        }
    }
}

TEST(TexteNombre, DecimalCommaAndNoBreakSpacesBetweenThousands) {
    const std::vector<std::tuple<double, int, std::string>> cas = {
        {0, 0, "0"},
        {999.4, 0, "999"},
        {999.5, 0, "1\u00A0000"},
        {1234567, 0, "1\u00A0234\u00A0567"},
        {1234.56, 1, "1\u00A0234,6"},
        {86.05, 1, "86,1"},
        {0.04, 1, "0,0"},
        {-430.2, 0, "-430"},
        {-0.2, 0, "0"},
        {12.345, 2, "12,35"},
    };
    for (const auto& [valeur, decimales, texte] : cas) {
        EXPECT_EQ(texteNombre(valeur, decimales), texte) << valeur;
    }
}

TEST(Chiffres, ATrackInOneLinePerFigure) {
    // Three points a hundredth of a degree apart along the equator, one without elevation.
    const TTraceEcrite trace({{"0", "0", "1457.4"},
                              {"0", "0.01", "cent"},
                              {"0", "0.02", "211.6"},
                              {"x", "0.03", "1000"}});
    const TGeometrie geometrie(trace.points());
    ASSERT_EQ(geometrie.altitudes().size(), 4U);
    EXPECT_TRUE(std::isnan(geometrie.altitudes()[1]));
    // The point without position has an elevation all the same.
    EXPECT_EQ(geometrie.altitudes()[3], 1000);
    const TChiffres c = chiffres(geometrie);
    EXPECT_NEAR(c.distance, 2223.9, 0.1);
    ASSERT_TRUE(c.altitudes);
    EXPECT_EQ(lignesChiffres(c),
              (std::vector<std::string>{"Distance\u00A0: 2,2 km", "D+\u00A0: 788 m",
                                        "D\u2212\u00A0: 1\u00A0246 m",
                                        "Altitude\u00A0: 212 à 1\u00A0457 m"}));

    // Of one track: the points from the second, its first without elevation, to the third.
    EXPECT_EQ(lignesChiffres(chiffres(geometrie, {1, 3})),
              (std::vector<std::string>{"Distance\u00A0: 1,1 km", "D+\u00A0: 0 m",
                                        "D\u2212\u00A0: 0 m", "Altitude\u00A0: 212 à 212 m"}));

    const TTraceEcrite sansAltitude({{"0", "0", ""}, {"0", "0.001", ""}});
    EXPECT_EQ(lignesChiffres(chiffres(TGeometrie(sansAltitude.points()))),
              std::vector<std::string>{"Distance\u00A0: 111 m"});
}

// Five points along the equator, 0.01° (about 1112 m) apart; the third has no position and the
// fourth no elevation.
class Profil : public testing::Test {
protected:
    const TTraceEcrite trace{{{"0", "0", "100"},
                              {"0", "0.01", "110"},
                              {"", "", "999"},
                              {"0", "0.03", ""},
                              {"0", "0.04", "140"}}};
    const TGeometrie geometrie{trace.points()};
    static constexpr double pas = 1111.95; // metres in 0.01° at the equator

    [[nodiscard]] TSerieProfil serie(TOrdreSortie ordre) const {
        return serieProfil(trace.points(), geometrie, ordre);
    }
};

TEST_F(Profil, SeriesInTheOrderWritten) {
    struct TCas {
        const char* nom;
        TOrdreSortie ordre;
        std::vector<std::size_t> indices;
        std::vector<double> pasParPoint; // distances in steps of 0.01°
        std::optional<double> jonction;
    };
    const std::vector<TCas> cas = {
        {"reversal",
         {.nouveauDepart = false, .inverse = true},
         {4, 3, 1, 0},
         {0, 1, 3, 4},
         std::nullopt},
        // The old end joins the old start in a straight line of 4 steps.
        {"new start on the second point",
         {.inverse = false, .depart = 1},
         {1, 3, 4, 0, 1},
         {0, 2, 3, 7, 8},
         7},
        {"no start chosen: the file's order and back to the first",
         {},
         {0, 1, 3, 4, 0},
         {0, 1, 3, 4, 8},
         8},
        // A start without position: the series starts at the next positioned point.
        {"new start without position",
         {.inverse = false, .depart = 2},
         {3, 4, 0, 1},
         {0, 1, 5, 6},
         5},
        {"new start on the last point",
         {.inverse = false, .depart = 4},
         {4, 0, 1, 3, 4},
         {0, 4, 5, 7, 8},
         4},
        // The other way: down to the first point, the same line of 4 steps to the last one,
        // and down to the start.
        {"new start the other way on the second point",
         {.inverse = true, .depart = 1},
         {1, 0, 4, 3, 1},
         {0, 1, 5, 6, 8},
         5},
        {"no start chosen the other way: from the first, the line first",
         {.inverse = true},
         {0, 4, 3, 1, 0},
         {0, 4, 5, 7, 8},
         4},
        // A start without position: the series starts at the positioned point before it, the
        // next one the other way.
        {"new start the other way without position",
         {.inverse = true, .depart = 2},
         {1, 0, 4, 3},
         {0, 1, 5, 6},
         5},
        {"new start the other way on the last point",
         {.inverse = true, .depart = 4},
         {4, 3, 1, 0, 4},
         {0, 1, 3, 4, 8},
         8},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TSerieProfil s = serie(c.ordre);
        ASSERT_EQ(s.points.size(), c.indices.size());
        for (std::size_t k = 0; k < s.points.size(); ++k) {
            EXPECT_EQ(s.points[k].index, c.indices[k]) << k;
            EXPECT_NEAR(s.points[k].distance, c.pasParPoint[k] * pas, 1) << k;
            EXPECT_EQ(std::isnan(s.points[k].altitude), c.indices[k] == 3) << k;
        }
        ASSERT_EQ(s.jonction.has_value(), c.jonction.has_value());
        if (c.jonction) {
            EXPECT_NEAR(*s.jonction, *c.jonction * pas, 1);
        }
        // Every positioned point is found where it is written first.
        for (const std::size_t index : {0, 1, 3, 4}) {
            const std::optional<std::size_t> place = placeDe(s, index);
            ASSERT_TRUE(place) << index;
            EXPECT_EQ(s.points[*place].index, index);
            EXPECT_EQ(*place, static_cast<std::size_t>(
                                  std::find(c.indices.begin(), c.indices.end(), index) -
                                  c.indices.begin()));
        }
        EXPECT_FALSE(placeDe(s, 2));
    }
}

// A new start turns round the points of its track alone: the others are not in its series, and
// the jonction joins the track's own ends.
TEST_F(Profil, ANewStartsSeriesHoldsItsTrackAlone) {
    struct TCas {
        const char* nom;
        TOrdreSortie ordre;
        std::vector<std::size_t> indices;
        std::vector<double> pasParPoint;
        std::optional<double> jonction;
    };
    const std::vector<TCas> cas = {
        {"the second point of a track of two",
         {.inverse = false, .depart = 1, .trace = {0, 2}},
         {1, 0, 1},
         {0, 1, 2},
         1},
        // Its first point has no position: its second one starts the second part.
        {"the fourth point of the track from the third",
         {.inverse = false, .depart = 3, .trace = {2, 5}},
         {3, 4, 3},
         {0, 1, 2},
         2},
        {"the fourth point of the track from the third, the other way",
         {.inverse = true, .depart = 3, .trace = {2, 5}},
         {3, 4, 3},
         {0, 1, 2},
         1},
        {"the reversal writes every point",
         {.nouveauDepart = false, .inverse = true, .trace = {0, 2}},
         {4, 3, 1, 0},
         {0, 1, 3, 4},
         std::nullopt},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TSerieProfil s = serie(c.ordre);
        ASSERT_EQ(s.points.size(), c.indices.size());
        for (std::size_t k = 0; k < s.points.size(); ++k) {
            EXPECT_EQ(s.points[k].index, c.indices[k]) << k;
            EXPECT_NEAR(s.points[k].distance, c.pasParPoint[k] * pas, 1) << k;
        }
        ASSERT_EQ(s.jonction.has_value(), c.jonction.has_value());
        if (c.jonction) {
            EXPECT_NEAR(*s.jonction, *c.jonction * pas, 1);
        }
    }
}

TEST_F(Profil, APlaceAlongTheSeriesPicksTheNearestPoint) {
    const TSerieProfil s = serie({.inverse = false, .depart = 1});
    const std::vector<std::pair<double, std::size_t>> cas = {
        {-50, 0}, {0, 0}, {0.9, 0}, {1.1, 1}, {2.6, 2}, {4.9, 2}, {5.1, 3}, {7.6, 4}, {99, 4}};
    for (const auto& [pasAlong, place] : cas) {
        EXPECT_EQ(placeA(s, pasAlong * pas), place) << pasAlong;
    }
    EXPECT_FALSE(placeA(TSerieProfil{}, 0));
}

TEST_F(Profil, VerticesHoldEachColumnsLowestAndHighestAndBreakAtGaps) {
    const TSerieProfil s = serie({});
    // A column narrower than a step: one vertex a point, the line broken before the point after
    // the one without elevation.
    const std::vector<TSommetProfil> fins = sommetsProfil(s, 100);
    ASSERT_EQ(fins.size(), 4U);
    EXPECT_EQ(fins[0].max, 100);
    EXPECT_TRUE(fins[0].apresTrou);
    EXPECT_FALSE(fins[1].apresTrou);
    EXPECT_EQ(fins[2].max, 140);
    EXPECT_TRUE(fins[2].apresTrou);
    EXPECT_FALSE(fins[3].apresTrou);
    // A column of two steps holds the first two points.
    const std::vector<TSommetProfil> larges = sommetsProfil(s, 2 * pas + 1);
    ASSERT_GE(larges.size(), 1U);
    EXPECT_EQ(larges[0].min, 100);
    EXPECT_EQ(larges[0].max, 110);
}

} // namespace
