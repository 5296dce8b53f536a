#include "geometrie/boucle.h"
#include "geometrie/geometrie_trace.h"
#include "geometrie/positions.h"
#include "geometrie/texte_distance.h"
#include "tests/support/trace_ecrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Projection, KnownPlacesOfTheWebMercatorPlane) {
    const std::vector<std::pair<TLatLon, TPlan>> cas = {
        {{0, 0}, {0.5, 0.5}},
        {{0, -180}, {0, 0.5}},
        {{0, 180}, {1, 0.5}},
        {{latitudeMercatorMax, 0}, {0.5, 0}},
        {{-latitudeMercatorMax, 90}, {0.75, 1}},
        {{89.9, 0}, {0.5, 0}}, // beyond the edge: at the edge
        {{45, 0}, {0.5, 0.35972503691520497}},
    };
    for (const auto& [position, plan] : cas) {
        SCOPED_TRACE(std::to_string(position.lat) + " " + std::to_string(position.lon));
        const TPlan projete = projette(position);
        EXPECT_NEAR(projete.x, plan.x, 1e-12);
        EXPECT_NEAR(projete.y, plan.y, 1e-12);
        if (std::abs(position.lat) <= latitudeMercatorMax) {
            EXPECT_NEAR(deprojette(projete).lat, position.lat, 1e-9);
            EXPECT_NEAR(deprojette(projete).lon, position.lon, 1e-9);
        }
    }
}

TEST(Projection, GreatCircleDistancesOnTheMeanSphere) {
    EXPECT_NEAR(distanceOrthodromique({48.8566, 2.3522}, {51.5074, -0.1278}), 343556.53, 0.01);
    EXPECT_NEAR(distanceOrthodromique({0, 0}, {90, 0}), 10007557.22, 0.01);
    EXPECT_NEAR(distanceOrthodromique({0, 179.9}, {0, -179.9}), 22239.02, 0.01);
    EXPECT_EQ(distanceOrthodromique({45.1, 5.7}, {45.1, 5.7}), 0);
}

TEST(TexteDistance, MetresBelowAKilometreThenKilometresWithADecimalComma) {
    const std::vector<std::pair<double, std::string>> cas = {
        {0, "0 m"},       {35.4, "35 m"},     {999.4, "999 m"},   {999.6, "1,0 km"},
        {1049, "1,0 km"}, {12437, "12,4 km"}, {12450, "12,5 km"}, {1234567, "1\u00A0234,6 km"},
    };
    for (const auto& [metres, texte] : cas) {
        EXPECT_EQ(texteDistance(metres), texte) << metres;
    }
}

TEST(Geometrie, PointsWithoutPositionKeepTheirIndexAndAreSkipped) {
    const TTraceEcrite trace(
        {{"0", "0"}, {"abc", "1"}, {"0", ""}, {"91", "0"}, {"0", "181"}, {"0", "1"}, {"", ""}});
    const TGeometrie geometrie(trace.points());
    ASSERT_EQ(geometrie.taille(), 7U);
    EXPECT_EQ(geometrie.nombrePositionnes(), 2U);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_FALSE(geometrie.positionne(i)) << i;
    }
    EXPECT_TRUE(geometrie.positionne(5));
    // One degree of longitude at the equator, measured from the first point over the gap.
    EXPECT_NEAR(geometrie.distanceDepuisDebut(5), 111195.08, 0.1);
    // A click on the missing points' places picks a positioned one.
    EXPECT_EQ(geometrie.plusProcheSurPlan(projette({0, 0.9}), 1), 5U);
    EXPECT_EQ(plusProcheParGrandCercle(trace.points(), {0, 0.4})->index, 0U);
}

TEST(Geometrie, NearestPointWithTiesRadiusOnePointAndOnePlace) {
    const TTraceEcrite carre(
        {{"0", "0"}, {"0", "0.002"}, {"0.002", "0.002"}, {"0.002", "0"}, {"0", "0"}});
    const TGeometrie geometrie(carre.points());
    // The start point comes before its twin at the end.
    EXPECT_EQ(geometrie.plusProcheSurPlan(projette({0, 0}), 1), 0U);
    EXPECT_EQ(plusProcheParGrandCercle(carre.points(), {0, 0})->index, 0U);
    // Halfway between two points: the first in file order wins.
    const TTraceEcrite allerRetour({{"0", "-1"}, {"0", "1"}, {"0", "-1"}});
    const TGeometrie egaux(allerRetour.points());
    EXPECT_EQ(
        egaux.plusProcheSurPlan({(egaux.plan(0).x + egaux.plan(1).x) / 2, egaux.plan(0).y}, 1), 0U);
    EXPECT_EQ(plusProcheParGrandCercle(allerRetour.points(), {0, 0})->index, 0U);
    EXPECT_EQ(geometrie.plusProcheSurPlan(projette({0.0021, 0.0019}), 1), 2U);
    EXPECT_EQ(geometrie.plusProcheSurPlan(projette({0.0021, 0.0019}), 1e-9), std::nullopt);
    EXPECT_EQ(geometrie.plusProcheSurPlan(projette({-30, 100}), 1), 1U); // far outside: still found
    EXPECT_NEAR(geometrie.distanceDepuisDebut(4), 4 * 222.39, 0.05);

    const TTraceEcrite seul(std::vector<TPointEcrit>{{"45.1", "5.7"}});
    const TGeometrie un(seul.points());
    EXPECT_EQ(un.plusProcheSurPlan(projette({10, 10}), 1), 0U);

    const TTraceEcrite memePlace({{"45.1", "5.7"}, {"45.1", "5.7"}, {"45.1", "5.7"}});
    const TGeometrie meme(memePlace.points());
    EXPECT_EQ(meme.plusProcheSurPlan(projette({45.1, 5.7}), 1e-9), 0U);
    EXPECT_EQ(meme.distanceDepuisDebut(2), 0);

    const TTraceEcrite poles({{"90", "0"}, {"-90", "45"}, {"45", "0"}});
    const TGeometrie bords(poles.points());
    for (std::size_t i = 0; i < 3; ++i) {
        const TPlan attendu = projette({deprojette(bords.plan(i)).lat, i == 1 ? 45.0 : 0.0});
        EXPECT_NEAR(bords.plan(i).y, attendu.y, 1e-8) << i;
    }
    EXPECT_NEAR(bords.plan(0).y, 0, 1e-8);
    EXPECT_NEAR(bords.plan(1).y, 1, 1e-8);
    EXPECT_NEAR(bords.distanceDepuisDebut(1), 20015114.44, 0.5);

    const TTraceEcrite aucun({{"", ""}, {"x", "y"}});
    const TGeometrie vide(aucun.points());
    EXPECT_EQ(vide.plusProcheSurPlan({0.5, 0.5}, 1), std::nullopt);
    EXPECT_FALSE(plusProcheParGrandCercle(aucun.points(), {0, 0}).has_value());
}

// The loop rule, shared by the view, the window's question and the command line's warning.
TEST(Boucle, TheGapBetweenTheFirstAndLastPositionedPoints) {
    struct TCas {
        const char* nom;
        std::vector<TPointEcrit> coordonnees;
        std::optional<double> ecart;        // metres
        TPlagePoints plage = tousLesPoints; // a new start's track
    };
    const std::vector<TCas> cas = {
        {"a loop", {{"45", "5"}, {"45.1", "5.1"}, {"45.0003", "5"}}, 33.36},
        {"a loop in the second track of a file that is none",
         {{"0", "0"}, {"0", "1"}, {"45", "5"}, {"45.1", "5.1"}, {"45.0003", "5"}},
         33.36,
         {2, 5}},
        {"the ends of a track without a position are skipped, not taken from its neighbours",
         {{"0", "0"}, {"x", "y"}, {"0", "0.001"}, {"0", "0.002"}, {"", ""}, {"0", "1"}},
         111.2,
         {1, 5}},
        {"a track without a positioned point", {{"0", "0"}, {"x", "y"}}, std::nullopt, {1, 2}},
        {"one way", {{"0", "0"}, {"0", "0.5"}, {"0", "1"}}, 111195.08},
        {"ends without a position are skipped",
         {{"x", "0"}, {"0", "0"}, {"0", "1"}, {"0", "0.001"}, {"", ""}},
         111.2},
        {"one positioned point", {{"x", "y"}, {"45", "5"}}, 0},
        {"no positioned point", {{"", ""}, {"x", "y"}}, std::nullopt},
    };
    for (const auto& [nom, coordonnees, ecart, plage] : cas) {
        SCOPED_TRACE(nom);
        const TTraceEcrite trace(coordonnees);
        const std::optional<double> obtenu = ecartBoucle(trace.points(), plage);
        ASSERT_EQ(obtenu.has_value(), ecart.has_value());
        if (ecart) {
            EXPECT_NEAR(*obtenu, *ecart, 0.1);
        }
    }
    EXPECT_TRUE(estBoucle(0));
    EXPECT_TRUE(estBoucle(200));
    EXPECT_FALSE(estBoucle(200.01));
}

// Beyond 85° the plane holds latitudes at its edge, and its units hold a track that circles the
// world more than once at their edge: the nearest point to a place and the gap between a loop's
// ends must come from the true positions.
TEST(Geometrie, DistancesComeFromTruePositionsNotThePlane) {
    std::vector<TPointEcrit> quatreTours;
    for (int degres = 0; degres <= 4 * 360; degres += 10) {
        const int lon = (degres + 180) % 360 - 180;
        quatreTours.emplace_back("88", std::to_string(lon));
    }
    struct TCas {
        const char* nom;
        std::vector<TPointEcrit> coordonnees;
        TLatLon cible;
        std::size_t plusProche;
        double distance;    // to the nearest point, metres
        double ecartBoucle; // metres
    };
    const std::vector<TCas> cas = {
        {"over the north pole", {{"86", "0"}, {"89", "180"}}, {89.99, 0}, 1, 112307.03, 555975.40},
        {"over the south pole",
         {{"-86", "0"}, {"-89", "180"}},
         {-89.99, 0},
         1,
         112307.03,
         555975.40},
        {"a loop four times around the world near the pole", quatreTours, {88, 1}, 0, 3880.60, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TTraceEcrite trace(c.coordonnees);
        const std::optional<TPointProche> proche =
            plusProcheParGrandCercle(trace.points(), c.cible);
        ASSERT_TRUE(proche.has_value());
        EXPECT_EQ(proche->index, c.plusProche);
        EXPECT_NEAR(proche->distance, c.distance, 0.01);
        EXPECT_NEAR(*ecartBoucle(trace.points()), c.ecartBoucle, 0.01);
    }
    // Steps are measured on the sphere too: 144 steps of 10° along the parallel.
    const TTraceEcrite tours(quatreTours);
    const TGeometrie geometrie(tours.points());
    EXPECT_NEAR(geometrie.distanceDepuisDebut(144), 144 * distanceOrthodromique({88, 0}, {88, 10}),
                1);
}

TEST(Geometrie, ATrackAcrossTheAntimeridianStaysInOnePiece) {
    const TTraceEcrite trace({{"0", "179.9"}, {"0", "-179.9"}, {"0", "-179.8"}});
    const TGeometrie geometrie(trace.points());
    EXPECT_NEAR(geometrie.plan(1).x - geometrie.plan(0).x, 0.2 / 360, 1e-9);
    EXPECT_NEAR(geometrie.plan(2).x, 1 + 0.2 / 360, 1e-9);
    EXPECT_NEAR(geometrie.distanceDepuisDebut(2), 3 * 11119.51, 0.05);
    EXPECT_EQ(geometrie.plusProcheSurPlan({1 + 0.15 / 360, 0.5}, 1), 1U);
    EXPECT_EQ(plusProcheParGrandCercle(trace.points(), {0, -179.81})->index, 2U);
}

// A track long enough to be built in parts on several threads, crossing the antimeridian
// back and forth with points without position between: the parts must join into one track.
TEST(Geometrie, ALongTrackBuiltInPartsIsOneTrack) {
    std::vector<TPointEcrit> coordonnees;
    for (int i = 0; i < 200'000; ++i) {
        const double lon = 179.99 + 0.02 * std::sin(i / 5000.0);
        coordonnees.emplace_back(i % 7 == 3 ? "" : std::to_string(10 + i * 1e-6),
                                 std::to_string(lon > 180 ? lon - 360 : lon));
    }
    const TTraceEcrite trace(coordonnees);
    const TGeometrie geometrie(trace.points());
    double attendue = 0;
    std::optional<std::size_t> precedent;
    for (std::size_t i = 0; i < geometrie.taille(); ++i) {
        ASSERT_EQ(geometrie.positionne(i), i % 7 != 3) << i;
        if (!geometrie.positionne(i)) {
            continue;
        }
        const auto lu = [&](std::size_t k) {
            return TLatLon{std::stod(coordonnees[k].lat), std::stod(coordonnees[k].lon)};
        };
        if (precedent) {
            attendue += distanceOrthodromique(lu(*precedent), lu(i));
            ASSERT_LT(std::abs(geometrie.plan(i).x - geometrie.plan(*precedent).x), 1e-6) << i;
        }
        ASSERT_NEAR(geometrie.distanceDepuisDebut(i), attendue, 1e-6 * attendue + 0.01) << i;
        precedent = i;
    }
    EXPECT_LT(geometrie.coinMax().x - geometrie.coinMin().x, 0.05 / 360 * 1.01);
    EXPECT_EQ(geometrie.nombrePositionnes(), 200'000U - 200'000U / 7);
}

// Places looked for all at once, on a track long enough to be gone through in parts on several
// threads: each gets what a look at every point's great-circle distance gives, the first in
// file order among equally near ones though a later part holds its twin.
TEST(Geometrie, ManyPlacesAtOnceFindWhatALookAtEveryPointFinds) {
    std::vector<TPointEcrit> coordonnees;
    for (int i = 0; i < 200'000; ++i) {
        const int k = i % 50'000; // four laps over the same places
        coordonnees.emplace_back(k % 11 == 5 ? "x" : std::to_string(45 + k * 1e-6),
                                 std::to_string(5 + 0.01 * std::sin(k / 3000.0)));
    }
    const TTraceEcrite trace(coordonnees);
    const std::vector<TLatLon> cibles = {{45.01, 5.005}, {45.02, 4.99}, {45, 5},
                                         {44, 6},        {-30, 100},    {45.049999, 5.0}};
    const std::vector<std::optional<TPointProche>> proches =
        plusProchesParGrandCercle(trace.points(), cibles);
    ASSERT_EQ(proches.size(), cibles.size());
    for (std::size_t c = 0; c < cibles.size(); ++c) {
        std::optional<TPointProche> attendu;
        for (std::size_t i = 0; i < coordonnees.size(); ++i) {
            if (coordonnees[i].lat == "x") {
                continue;
            }
            const double d = distanceOrthodromique(
                cibles[c], {std::stod(coordonnees[i].lat), std::stod(coordonnees[i].lon)});
            if (!attendu || d < attendu->distance) {
                attendu = TPointProche{i, d};
            }
        }
        ASSERT_TRUE(proches[c].has_value()) << c;
        EXPECT_EQ(proches[c]->index, attendu->index) << c;
        EXPECT_LT(attendu->index, 50'000U) << c;
        EXPECT_NEAR(proches[c]->distance, attendu->distance, 1e-6) << c;
    }
    EXPECT_TRUE(plusProchesParGrandCercle(trace.points(), {}).empty());
}

TEST(Geometrie, ASketchTakesEveryNthPointAndTheLast) {
    std::vector<TPointEcrit> coordonnees;
    for (int i = 0; i < 10; ++i) {
        coordonnees.emplace_back(std::to_string(45 + i * 0.01), std::to_string(5 + (i % 3) * 0.01));
    }
    const TTraceEcrite trace(coordonnees);
    const TGeometrie entiere(trace.points());
    for (const auto& [pas, indices] :
         {std::pair{std::size_t{4}, std::vector<std::size_t>{0, 4, 8, 9}},
          std::pair{std::size_t{3}, std::vector<std::size_t>{0, 3, 6, 9}},
          std::pair{std::size_t{1}, std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        const std::optional<TGeometrie> esquisse = TGeometrie::construis(trace.points(), {}, pas);
        ASSERT_TRUE(esquisse.has_value());
        ASSERT_EQ(esquisse->taille(), indices.size()) << pas;
        for (std::size_t j = 0; j < indices.size(); ++j) {
            EXPECT_EQ(esquisse->plan(j), entiere.plan(indices[j])) << pas << " " << j;
        }
    }
}

// Many points along a line: the grid must give what a look at every point gives.
TEST(Geometrie, TheGridFindsWhatAFullSearchFinds) {
    std::vector<TPointEcrit> coordonnees;
    for (int i = 0; i < 3000; ++i) {
        coordonnees.emplace_back(std::to_string(45 + (i % 97) * 1e-3),
                                 std::to_string(5 + i * 1e-4));
    }
    const TTraceEcrite trace(coordonnees);
    const TGeometrie geometrie(trace.points());
    for (int k = 0; k < 200; ++k) {
        const TPlan place{geometrie.coinMin().x +
                              (geometrie.coinMax().x - geometrie.coinMin().x) * (k % 17) / 16.0,
                          geometrie.coinMin().y +
                              (geometrie.coinMax().y - geometrie.coinMin().y) * (k % 13) / 12.0};
        std::size_t attendu = 0;
        double meilleur = 1e300;
        for (std::size_t i = 0; i < geometrie.taille(); ++i) {
            const double dx = geometrie.plan(i).x - place.x;
            const double dy = geometrie.plan(i).y - place.y;
            if (dx * dx + dy * dy < meilleur) {
                meilleur = dx * dx + dy * dy;
                attendu = i;
            }
        }
        EXPECT_EQ(geometrie.plusProcheSurPlan(place, 1), attendu) << k;
    }
}

} // namespace
