#include "vue/decoupage.h"
#include "vue/dessin_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const QRectF vue(0, 0, 800, 600);

TEST(PartieDans, TheFractionsOfASegmentInARectangle) {
    struct TCas {
        const char* nom;
        QPointF a;
        QPointF b;
        std::optional<TPartie> partie;
    };
    const std::vector<TCas> cas = {
        {"inside", {10, 10}, {20, 20}, TPartie{0, 1}},
        {"across", {-400, 300}, {1200, 300}, TPartie{0.25, 0.75}},
        {"entering", {400, -300}, {400, 300}, TPartie{0.5, 1}},
        {"beside", {-10, -10}, {-10, 700}, std::nullopt},
        {"past a corner", {-100, 50}, {50, -100}, std::nullopt},
        {"one place inside", {5, 5}, {5, 5}, TPartie{0, 1}},
        {"one place outside", {-5, 5}, {-5, 5}, std::nullopt},
        {"a zoomed-in world", {-1e12, 300}, {1e12, 300}, TPartie{0.5, 0.5 + 400e-12}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<TPartie> partie = partieDans(c.a, c.b, vue);
        ASSERT_EQ(partie.has_value(), c.partie.has_value());
        if (partie) {
            EXPECT_NEAR(partie->entree, c.partie->entree, 1e-12);
            EXPECT_NEAR(partie->sortie, c.partie->sortie, 1e-12);
        }
    }
}

// The arrows made in a rectangle are those of the whole line that fall in it, however far
// the line runs outside.
TEST(Fleches, OnlyThoseInTheGuardedRectangleAreMade) {
    QPolygonF zigzag;
    for (int i = 0; i < 60; ++i) {
        zigzag << QPointF(-2000 + 97.0 * i, i % 2 == 0 ? -500 : 1100);
    }
    const std::vector<TFleche> toutes = fleches(zigzag, 90, QRectF(-1e9, -1e9, 2e9, 2e9));
    const std::vector<TFleche> gardees = fleches(zigzag, 90, vue);
    std::vector<QPointF> attendues;
    for (const TFleche& fleche : toutes) {
        if (vue.contains(fleche.place)) {
            attendues.push_back(fleche.place);
        }
    }
    ASSERT_EQ(gardees.size(), attendues.size());
    for (std::size_t i = 0; i < gardees.size(); ++i) {
        EXPECT_NEAR(gardees[i].place.x(), attendues[i].x(), 1e-6) << i;
        EXPECT_NEAR(gardees[i].place.y(), attendues[i].y(), 1e-6) << i;
    }
    // Around the world at the deepest zoom: the arrows of the view alone.
    const QPolygonF monde{QPointF(-2e12, 300), QPointF(2e12, 300), QPointF(2e12, 310)};
    const std::vector<TFleche> loin = fleches(monde, 90, vue);
    EXPECT_LE(loin.size(), 10U);
    EXPECT_GE(loin.size(), 8U);
    for (const TFleche& fleche : loin) {
        EXPECT_TRUE(vue.contains(fleche.place));
    }
}

TEST(MorceauxDans, TheLineCutToTheRectangle) {
    const QPolygonF ligne{QPointF(-100, 100), QPointF(100, 100),  QPointF(200, 200),
                          QPointF(1e12, 200), QPointF(1e12, 400), QPointF(700, 400),
                          QPointF(700, 500)};
    const std::vector<QPolygonF> morceaux = morceauxDans(ligne, vue);
    ASSERT_EQ(morceaux.size(), 2U);
    EXPECT_EQ(morceaux[0], QPolygonF({QPointF(0, 100), QPointF(100, 100), QPointF(200, 200),
                                      QPointF(800, 200)}));
    ASSERT_EQ(morceaux[1].size(), 3);
    EXPECT_NEAR(morceaux[1][0].x(), 800, 1e-3);
    EXPECT_EQ(morceaux[1][1], QPointF(700, 400));
    EXPECT_EQ(morceaux[1][2], QPointF(700, 500));
    EXPECT_TRUE(morceauxDans(QPolygonF{QPointF(-5, -5), QPointF(-5, 900)}, vue).empty());
}

} // namespace
