#include "vue/etiquettes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRectF vue(0, 0, 400, 300);
const QSizeF taille(80, 16);
constexpr double rayon = 11;
// The bands above and below, and a box bottom right, as the view has them.
const std::vector<QRectF> boites = {QRectF(0, 0, 400, 22), QRectF(0, 278, 400, 22),
                                    QRectF(300, 240, 94, 34)};

QRectF disque(QPointF centre) {
    return {centre - QPointF(rayon, rayon), QSizeF(2 * rayon, 2 * rayon)};
}

bool couvre(const QRectF& a, const QRectF& b) {
    return !a.intersected(b).isEmpty();
}

// Every label in the view, clear of the boxes, of every marker and of every other label.
TEST(PlaceEtiquettes, LabelsCoverNothing) {
    struct TCas {
        const char* nom;
        std::vector<QPointF> marqueurs;
        QSizeF taille = ::taille;
    };
    const std::vector<TCas> cas = {
        {"alone", {{200, 150}}},
        {"at the right edge", {{395, 150}}},
        {"at the left edge", {{4, 150}}},
        {"under the top band", {{200, 26}}},
        {"above the box bottom right", {{330, 232}}},
        {"start and end close", {{200, 150}, {214, 150}}},
        {"the end right under the start", {{200, 150}, {200, 166}}},
        {"three at one place", {{200, 150}, {200, 150}, {200, 150}}},
        {"two in a corner", {{392, 34}, {392, 52}}},
        {"wider than the room on either side", {{200, 150}}, QSizeF(260, 16)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<TEtiquette> etiquettes;
        for (const QPointF marqueur : c.marqueurs) {
            etiquettes.push_back({marqueur, c.taille});
        }
        const std::vector<QRectF> places = placeEtiquettes(etiquettes, vue, boites, rayon);
        ASSERT_EQ(places.size(), c.marqueurs.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].size(), c.taille);
            EXPECT_TRUE(vue.contains(places[i]));
            for (const QRectF& boite : boites) {
                EXPECT_FALSE(couvre(places[i], boite)) << i;
            }
            for (const QPointF marqueur : c.marqueurs) {
                EXPECT_FALSE(couvre(places[i], disque(marqueur))) << i;
            }
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(couvre(places[i], places[j])) << i << " " << j;
            }
        }
    }
}

// A label stands beside its marker, right of it first.
TEST(PlaceEtiquettes, BesideItsMarker) {
    const std::vector<QRectF> places = placeEtiquettes({{{200, 150}, taille}}, vue, boites, rayon);
    ASSERT_EQ(places.size(), 1U);
    EXPECT_GT(places[0].left(), 200 + rayon);
    EXPECT_LT(places[0].left(), 200 + rayon + 10);
    EXPECT_DOUBLE_EQ(places[0].center().y(), 150);
}

// Where every place covers something, the label takes the one that covers least.
TEST(PlaceEtiquettes, WhenNothingIsFreeTheLeastCovered) {
    const QRectF etroite(0, 0, 120, 40);
    const std::vector<QRectF> places =
        placeEtiquettes({{{60, 20}, taille}}, etroite, {QRectF(0, 0, 120, 10)}, rayon);
    ASSERT_EQ(places.size(), 1U);
    // Moved into the view, each place covers the marker or the band: below, the marker's
    // lowest rows only.
    EXPECT_TRUE(etroite.contains(places[0]));
    EXPECT_DOUBLE_EQ(places[0].center().x(), 60);
    EXPECT_DOUBLE_EQ(places[0].bottom(), 40);
}

} // namespace
