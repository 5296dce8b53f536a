// The ride that each action writes, its figures and its elevation profile in the order written.
#include "geometrie/chiffres.h"
#include "geometrie/parcours.h"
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
        double montee;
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
        {"no point", {}, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TSuiviDenivele suivi;
        for (const float a : c.altitudes) {
            suivi.ajoute(a);
        }
        EXPECT_NEAR(suivi.denivele().montee, c.montee, 1e-3);
        EXPECT_NEAR(suivi.denivele().descente, c.descente, 1e-3);
    }
    // Across a gap the reference starts again: the 100 m between the two runs is not climbed.
    TSuiviDenivele suivi;
    suivi.ajoute(100);
    suivi.ajoute(120);
    suivi.coupe();
    suivi.ajoute(220);
    suivi.ajoute(230);
    EXPECT_EQ(suivi.denivele().montee, 30);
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

// The pieces of the ride of each action, on a file of two tracks: the first of three segments
// [0, 3), [3, 5), [5, 9), the second of one, [9, 12).
TEST(Parcours, ThePiecesOfEachActionsRide) {
    const std::vector<TPlagePoints> segments = {{0, 3}, {3, 5}, {5, 9}, {9, 12}};
    constexpr TPlagePoints premiereTrace{0, 9};
    using enum TLien;
    // A run of `nombre` points from `premier`, up or down.
    const auto haut = [](std::size_t premier, std::size_t nombre) {
        return TParcours{premier, nombre, false};
    };
    const auto bas = [](std::size_t premier, std::size_t nombre) {
        return TParcours{premier, nombre, true};
    };
    struct TCas {
        const char* nom;
        TOrdreSortie ordre;
        std::vector<TMorceau> morceaux;
    };
    const std::vector<TCas> cas = {
        {"as read: every segment apart",
         {.action = TAction::lecture},
         {{haut(0, 3), trou}, {haut(3, 2), trou}, {haut(5, 4), trou}, {haut(9, 3), trou}}},
        {"reversed: the segments the other way, each walked down, apart",
         {.action = TAction::inversion},
         {{bas(11, 3), trou}, {bas(8, 4), trou}, {bas(4, 2), trou}, {bas(2, 3), trou}}},
        // From 4 to the track's end, then from its first point back to 4, as one run.
        {"a new start in the second segment",
         {.action = TAction::origine, .depart = 4, .trace = premiereTrace},
         {{haut(4, 1), trou},
          {haut(5, 4), raccord},
          {haut(0, 3), fermeture},
          {haut(3, 2), raccord}}},
        {"a new start on the track's first point",
         {.action = TAction::origine, .depart = 0, .trace = premiereTrace},
         {{haut(0, 3), trou},
          {haut(3, 2), raccord},
          {haut(5, 4), raccord},
          {haut(0, 1), fermeture}}},
        {"no start chosen: from the track's first point",
         {.action = TAction::origine, .trace = {9, 12}},
         {{haut(9, 3), trou}, {haut(9, 1), fermeture}}},
        // From 4 back to the first point, then from the last back to 4.
        {"a new start the other way",
         {.action = TAction::origineInversee, .depart = 4, .trace = premiereTrace},
         {{bas(4, 2), trou}, {bas(2, 3), raccord}, {bas(8, 4), fermeture}, {bas(4, 1), raccord}}},
        {"a start beyond its track is taken at its end",
         {.action = TAction::origine, .depart = 40, .trace = {9, 12}},
         {{haut(11, 1), trou}, {haut(9, 3), fermeture}}},
        {"a track without segment", {.action = TAction::origine, .trace = {20, 30}}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(parcours(segments, c.ordre), c.morceaux);
    }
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
    const std::vector<TPlagePoints> segments = {{0, 5}};
    static constexpr double pas = 1111.95; // metres in 0.01° at the equator

    [[nodiscard]] TSerieProfil serie(TOrdreSortie ordre) const {
        return serieProfil(trace.points(), geometrie, parcours(segments, ordre));
    }
};

TEST_F(Profil, SeriesInTheOrderWritten) {
    struct TCas {
        const char* nom;
        TOrdreSortie ordre;
        std::vector<std::size_t> indices;
        std::vector<double> pasParPoint; // distances in steps of 0.01°
        std::optional<double> fermeture;
    };
    const std::vector<TCas> cas = {
        {"reversal", {.action = TAction::inversion}, {4, 3, 1, 0}, {0, 1, 3, 4}, std::nullopt},
        // The old end joins the old start in a straight line of 4 steps.
        {"new start on the second point",
         {.action = TAction::origine, .depart = 1},
         {1, 3, 4, 0, 1},
         {0, 2, 3, 7, 8},
         7},
        {"no start chosen: the file's order and back to the first",
         {.action = TAction::origine},
         {0, 1, 3, 4, 0},
         {0, 1, 3, 4, 8},
         8},
        // A start without position: the series starts at the next positioned point.
        {"new start without position",
         {.action = TAction::origine, .depart = 2},
         {3, 4, 0, 1},
         {0, 1, 5, 6},
         5},
        {"new start on the last point",
         {.action = TAction::origine, .depart = 4},
         {4, 0, 1, 3, 4},
         {0, 4, 5, 7, 8},
         4},
        // The other way: down to the first point, the same line of 4 steps to the last one,
        // and down to the start.
        {"new start the other way on the second point",
         {.action = TAction::origineInversee, .depart = 1},
         {1, 0, 4, 3, 1},
         {0, 1, 5, 6, 8},
         5},
        {"no start chosen the other way: from the first, the line first",
         {.action = TAction::origineInversee},
         {0, 4, 3, 1, 0},
         {0, 4, 5, 7, 8},
         4},
        // A start without position: the series starts at the positioned point before it, the
        // next one the other way.
        {"new start the other way without position",
         {.action = TAction::origineInversee, .depart = 2},
         {1, 0, 4, 3},
         {0, 1, 5, 6},
         5},
        {"new start the other way on the last point",
         {.action = TAction::origineInversee, .depart = 4},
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
        ASSERT_EQ(s.fermeture().has_value(), c.fermeture.has_value());
        if (c.fermeture) {
            EXPECT_NEAR(*s.fermeture(), *c.fermeture * pas, 1);
        }
        // Every positioned point is found where it is written first.
        for (const std::size_t index : {0, 1, 3, 4}) {
            const std::optional<std::size_t> place = placeDe(s, index);
            ASSERT_TRUE(place) << index;
            EXPECT_EQ(*place, static_cast<std::size_t>(
                                  std::find(c.indices.begin(), c.indices.end(), index) -
                                  c.indices.begin()));
        }
        EXPECT_FALSE(placeDe(s, 2));
    }
}

TEST_F(Profil, APlaceAlongTheSeriesPicksTheNearestPoint) {
    const TSerieProfil s = serie({.action = TAction::origine, .depart = 1});
    const std::vector<std::pair<double, std::size_t>> cas = {
        {-50, 0}, {0, 0}, {0.9, 0}, {1.1, 1}, {2.6, 2}, {4.9, 2}, {5.1, 3}, {7.6, 4}, {99, 4}};
    for (const auto& [pasAlong, place] : cas) {
        EXPECT_EQ(placeA(s, pasAlong * pas), place) << pasAlong;
    }
    EXPECT_FALSE(placeA(TSerieProfil{}, 0));
}

TEST_F(Profil, VerticesHoldEachColumnsLowestAndHighestAndBreakAtGaps) {
    const TSerieProfil s = serie({.action = TAction::lecture});
    // A column narrower than a step: one vertex a point, the line broken before the point after
    // the one without elevation.
    const std::vector<TSommetProfil> fins = sommetsProfil(s, 100);
    ASSERT_EQ(fins.size(), 3U);
    EXPECT_EQ(fins[0].max, 100);
    EXPECT_EQ(fins[0].arrivee, TArrivee::trou);
    EXPECT_EQ(fins[1].arrivee, TArrivee::ligne);
    EXPECT_EQ(fins[2].max, 140);
    EXPECT_EQ(fins[2].arrivee, TArrivee::trou);
    // 10 m over one step, measured over the column: 0.9 %; none beside the point without
    // elevation.
    ASSERT_TRUE(fins[0].pente);
    EXPECT_NEAR(*fins[0].pente, 10 / pas, 1e-6);
    EXPECT_FALSE(fins[1].pente);
    // A column of two steps holds the first two points.
    const std::vector<TSommetProfil> larges = sommetsProfil(s, 2 * pas + 1);
    ASSERT_GE(larges.size(), 1U);
    EXPECT_EQ(larges[0].min, 100);
    EXPECT_EQ(larges[0].max, 110);
}

// Two tracks a degree apart, each of two points: the profile breaks between them, and the
// straight lines that a new start writes are reached along a line of their own.
TEST(ProfilDeTraces, GapsBreakTheLineAndJoinsAreDrawnAsJoins) {
    const TTraceEcrite trace{
        {{"0", "0", "100"}, {"0", "0.01", "120"}, {"0", "1", "500"}, {"0", "1.01", "520"}}};
    const TGeometrie geometrie(trace.points());
    const std::vector<TPlagePoints> segments = {{0, 2}, {2, 4}};
    const TSerieProfil lue =
        serieProfil(trace.points(), geometrie, parcours(segments, {.action = TAction::lecture}));
    const std::vector<TSommetProfil> sommets = sommetsProfil(lue, 10);
    ASSERT_EQ(sommets.size(), 4U);
    EXPECT_EQ(sommets[2].arrivee, TArrivee::trou);
    // Nothing is counted across the gap: the second track starts where the first ends.
    EXPECT_NEAR(sommets[2].distance, sommets[1].distance, 1e-6);
    const TSerieProfil tour =
        serieProfil(trace.points(), geometrie,
                    parcours(segments, {.action = TAction::origine, .depart = 2, .trace = {2, 4}}));
    const std::vector<TSommetProfil> boucle = sommetsProfil(tour, 10);
    ASSERT_EQ(boucle.size(), 3U);
    EXPECT_EQ(boucle[2].arrivee, TArrivee::raccord);
}

// The figures of the ride each action writes, measured along its order. Points along the equator
// 0.001° (about 111 m) apart.
TEST(Chiffres, TheFiguresOfTheRideEachActionWrites) {
    // A climb of 5 m a step for 10 steps, then a descent of 4 m a step: the reversal's climbing
    // comes in smaller steps, which the dead band counts otherwise.
    std::vector<TPointEcrit> montee;
    for (int i = 0; i <= 20; ++i) {
        const double ele = i <= 10 ? 100 + 5.5 * i : 155 - 4.0 * (i - 10);
        montee.push_back({"0", std::to_string(0.001 * i), std::to_string(ele)});
    }
    const TTraceEcrite aller(montee);
    // Three flat tracks of three points each, a tenth of a degree apart, the second 100 m
    // higher than the others: neither the way between them nor its climbing is ridden.
    std::vector<TPointEcrit> sorties;
    for (int t = 0; t < 3; ++t) {
        for (int i = 0; i < 3; ++i) {
            sorties.push_back({"0", std::to_string(0.1 * t + 0.001 * i), t == 1 ? "400" : "300"});
        }
    }
    const TTraceEcrite troisSorties(sorties);
    const double pas = 111.195; // metres in 0.001° at the equator
    struct TCas {
        const char* nom;
        const TTraceEcrite& trace;
        std::vector<TPlagePoints> segments;
        TOrdreSortie ordre;
        double distance; // metres
        double montee;
        double descente;
        std::optional<std::string> autreSens;
    };
    const std::vector<TCas> cas = {
        {"as read",
         aller,
         {{0, 21}},
         {.action = TAction::lecture},
         20 * pas,
         55,
         40,
         "Dans l'autre sens\u00A0: D+ 40 m \u2014 D\u2212 55 m"},
        // 4 m steps under the band climb 40 m in steps of 8 m: the reversal's own D+.
        {"the reversal climbs the descent",
         aller,
         {{0, 21}},
         {.action = TAction::inversion},
         20 * pas,
         40,
         55,
         "Dans l'autre sens\u00A0: D+ 55 m \u2014 D\u2212 40 m"},
        // From the top down to the end, the closing straight of 20 steps back to the start,
        // 15 m lower, then up to the top: the straight is ridden and counted.
        {"a new start on a point-to-point track adds its closing straight",
         aller,
         {{0, 21}},
         {.action = TAction::origine, .depart = 10, .trace = {0, 21}},
         40 * pas,
         55,
         40 + 15,
         std::nullopt},
        {"three tracks: the gaps between them are not ridden",
         troisSorties,
         {{0, 3}, {3, 6}, {6, 9}},
         {.action = TAction::lecture},
         6 * pas,
         0,
         0,
         std::nullopt},
        {"a new start in the second track rides it alone",
         troisSorties,
         {{0, 3}, {3, 6}, {6, 9}},
         {.action = TAction::origine, .depart = 4, .trace = {3, 6}},
         4 * pas,
         0,
         0,
         std::nullopt},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TGeometrie geometrie(c.trace.points());
        const TChiffres resultat =
            chiffres(serieProfil(c.trace.points(), geometrie, parcours(c.segments, c.ordre)));
        EXPECT_NEAR(resultat.distance, c.distance, 0.5);
        ASSERT_TRUE(resultat.altitudes);
        EXPECT_NEAR(resultat.altitudes->denivele.montee, c.montee, 1e-3);
        EXPECT_NEAR(resultat.altitudes->denivele.descente, c.descente, 1e-3);
        EXPECT_EQ(ligneAutreSens(resultat), c.autreSens);
    }
}

TEST(Chiffres, ATrackInOneLinePerFigure) {
    // Three points a hundredth of a degree apart along the equator, one without elevation; a
    // fourth without position is not ridden, its elevation with it.
    const TTraceEcrite trace({{"0", "0", "1457.4"},
                              {"0", "0.01", "cent"},
                              {"0", "0.02", "211.6"},
                              {"x", "0.03", "1000"}});
    const TGeometrie geometrie(trace.points());
    const std::vector<TPlagePoints> segments = {{0, 4}};
    const TChiffres c = chiffres(
        serieProfil(trace.points(), geometrie, parcours(segments, {.action = TAction::lecture})));
    EXPECT_NEAR(c.distance, 2223.9, 0.1);
    EXPECT_EQ(lignesChiffres(c),
              (std::vector<std::string>{"Distance\u00A0: 2,2 km", "D+\u00A0: 0 m",
                                        "D\u2212\u00A0: 1\u00A0246 m",
                                        "Altitude\u00A0: 212 à 1\u00A0457 m"}));

    const TTraceEcrite sansAltitude({{"0", "0", ""}, {"0", "0.001", ""}});
    const TGeometrie sans(sansAltitude.points());
    EXPECT_EQ(lignesChiffres(chiffres(serieProfil(
                  sansAltitude.points(), sans, parcours(segments, {.action = TAction::lecture})))),
              std::vector<std::string>{"Distance\u00A0: 111 m"});
}

TEST(ClassePente, FourClassesEachWay) {
    const std::vector<std::pair<double, int>> cas = {
        {0, 0},    {0.0299, 0},  {0.03, 1},     {0.0599, 1}, {0.06, 2},    {0.089, 2},  {0.09, 3},
        {0.35, 3}, {-0.001, -1}, {-0.0299, -1}, {-0.03, -2}, {-0.061, -3}, {-0.09, -4}, {-1, -4},
    };
    for (const auto& [pente, classe] : cas) {
        EXPECT_EQ(classePente(pente), classe) << pente;
    }
}

} // namespace
