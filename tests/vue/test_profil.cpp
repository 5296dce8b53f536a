// The profile's pure parts: round values for its axes, its line in pixels.
#include "vue/dessin_profil.h"
#include "vue/graduations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Graduations, RoundValuesWithinTheRangeAndNoMoreThanAsked) {
    struct TCas {
        double min;
        double max;
        int nombreMax;
        std::vector<double> valeurs;
    };
    const std::vector<TCas> cas = {
        {0, 86.1, 9, {0, 10, 20, 30, 40, 50, 60, 70, 80}},
        {0, 86.1, 8, {0, 20, 40, 60, 80}},
        {0, 86.1, 5, {0, 20, 40, 60, 80}},
        {0, 86.1, 3, {0, 50}},
        {212, 1457, 3, {500, 1000}},
        {195, 245, 3, {200, 220, 240}},
        {-20, 35, 3, {-20, 0, 20}},
        {0, 0.8, 5, {0, 0.2, 0.4, 0.6, 0.8}},
        {0, 0.8, 4, {0, 0.5}},
        {5, 5, 3, {}},
    };
    for (const TCas& c : cas) {
        const std::vector<double> valeurs = graduations(c.min, c.max, c.nombreMax);
        ASSERT_EQ(valeurs.size(), c.valeurs.size()) << c.min << " " << c.max << " " << c.nombreMax;
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            EXPECT_NEAR(valeurs[i], c.valeurs[i], 1e-9);
        }
        EXPECT_LE(static_cast<int>(valeurs.size()), c.nombreMax);
    }
}

// A run between gaps goes through both ends of a column; the straight line the output writes
// into a piece is a run of its own, from where the line was left.
TEST(TraitsProfil, RunsBetweenGapsAndJoinsOfTheirOwn) {
    const TEchelleProfil echelle(QRectF(0, 0, 100, 100), 1000, 0, 100);
    const std::vector<TSommetProfil> sommets = {{0, 10, 10, TArrivee::trou, std::nullopt},
                                                {500, 20, 60, TArrivee::ligne, std::nullopt},
                                                {600, 30, 30, TArrivee::raccord, std::nullopt},
                                                {700, 40, 40, TArrivee::ligne, std::nullopt},
                                                {800, 50, 50, TArrivee::trou, std::nullopt}};
    const std::vector<TTraitProfil> traits = traitsProfil(sommets, echelle);
    ASSERT_EQ(traits.size(), 4U);
    EXPECT_EQ(traits[0].ligne, QPolygonF({QPointF(0, 90), QPointF(50, 80), QPointF(50, 40)}));
    EXPECT_FALSE(traits[0].raccord);
    EXPECT_EQ(traits[1].ligne, QPolygonF({QPointF(50, 40), QPointF(60, 70)}));
    EXPECT_TRUE(traits[1].raccord);
    EXPECT_EQ(traits[2].ligne, QPolygonF({QPointF(60, 70), QPointF(70, 60)}));
    EXPECT_FALSE(traits[2].raccord);
    EXPECT_EQ(traits[3].ligne, QPolygonF({QPointF(80, 50)}));
}

} // namespace
