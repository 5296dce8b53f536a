#include "geometrie/kilometres.h"
#include "tests/support/trace_ecrite.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Kilometres, TypedDistancesInEveryFormAndNothingElse) {
    const std::vector<std::pair<std::string, std::optional<double>>> cas = {
        {"km 25,5", 25500},
        {"25,5 km", 25500},
        {"km 25.5", 25500},
        {"25 km", 25000},
        {"km25,5", 25500},
        {"25.5km", 25500},
        {"  KM 3 ", 3000},
        {"Km\t0", 0},
        {"km 1\u00A0234,5", 1234500}, // as the list writes it
        {"1 234\u202F5 km", 12345000},
        {"km 0,05", 50},
        {"25,5", std::nullopt}, // a label, maybe, not a distance
        {"km", std::nullopt},
        {"", std::nullopt},
        {"Col du Lautaret", std::nullopt},
        {"km -1", std::nullopt},
        {"km +1", std::nullopt},
        {"km 2,5,1", std::nullopt},
        {"km 2,", std::nullopt},
        {"km ,5", std::nullopt},
        {"km 1e3", std::nullopt},
        {"km 25 km", std::nullopt},
        {"kmkm 5", std::nullopt},
        {"25 kms", std::nullopt},
        {"664 — km 25,5", std::nullopt},
    };
    for (const auto& [texte, metres] : cas) {
        SCOPED_TRACE(texte);
        const std::optional<double> lu = litKm(texte);
        ASSERT_EQ(lu.has_value(), metres.has_value());
        if (metres) {
            EXPECT_DOUBLE_EQ(*lu, *metres);
        }
    }
}

TEST(Kilometres, WrittenWithOneDecimalComma) {
    EXPECT_EQ(texteKm(0), "km 0,0");
    EXPECT_EQ(texteKm(25460), "km 25,5");
    EXPECT_EQ(texteKm(25449), "km 25,4");
    EXPECT_EQ(texteKm(1234567), "km 1\u00A0234,6");
}

// The ride of a file read as it is: one segment.
TSerieProfil serieLue(const TTraceEcrite& trace, const TGeometrie& geometrie) {
    const std::vector<TPlagePoints> segments = {{0, trace.points().size()}};
    return serieProfil(trace.points(), geometrie, parcours(segments, {.action = TAction::lecture}));
}

// Points 111.2 m apart along the equator, one without position, two at one place.
TEST(Kilometres, ThePointNearestAlongTheRideUpToItsEnd) {
    const TTraceEcrite trace(
        {{"0", "0"}, {"0", "0.001"}, {"", ""}, {"0", "0.003"}, {"0", "0.003"}, {"0", "0.01"}});
    const TGeometrie points(trace.points());
    const TSerieProfil geometrie = serieLue(trace, points);
    EXPECT_EQ(distanceLeLong(geometrie, 2), std::nullopt);
    EXPECT_NEAR(*distanceLeLong(geometrie, 3), 333.59, 0.01);
    const double longueur = longueurLeLong(geometrie);
    EXPECT_NEAR(longueur, 1111.95, 0.01);
    const std::vector<std::pair<double, std::optional<std::size_t>>> cas = {
        {0, 0},
        {55, 0},
        {56, 1},
        {222, 1},
        {333.59, 3}, // the first of two at one place
        {700, 3},
        {longueur, 5},
        {longueur + 49, 5}, // shown as the end's own tenth of a kilometre
        {longueur + 51, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& [metres, point] : cas) {
        EXPECT_EQ(pointALaDistance(geometrie, metres), point) << metres;
    }
    const TTraceEcrite sansPosition({{"", ""}, {"x", "y"}});
    const TGeometrie aucune(sansPosition.points());
    const TSerieProfil vide = serieLue(sansPosition, aucune);
    EXPECT_EQ(pointALaDistance(vide, 0), std::nullopt);
    EXPECT_EQ(longueurLeLong(vide), 0);

    // Along a new start's ride from the fourth point: it is at 0, the first after the straight
    // line back from the last one, and the same text picks the point where it is written.
    const std::vector<TPlagePoints> segments = {{0, 6}};
    const TSerieProfil tour = serieProfil(
        trace.points(), points, parcours(segments, {.action = TAction::origine, .depart = 3}));
    EXPECT_EQ(distanceLeLong(tour, 3), 0);
    EXPECT_NEAR(*distanceLeLong(tour, 0), 1890.3, 0.5); // 0.007° on, then 0.01° back
    EXPECT_EQ(pointALaDistance(tour, *distanceLeLong(tour, 0)), 0U);
}

} // namespace
