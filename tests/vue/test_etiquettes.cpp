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

// At fractional pixels, as the view's markers stand, a label still takes the first free place:
// the rounding of areas is no cover. (A view at twice the scale had these.)
TEST(PlaceEtiquettes, AtFractionalPixelsTheFirstFreePlace) {
    const QRectF grande(0, 0, 456, 392);
    const QPointF marqueur(234.83, 274.633);
    const QSizeF large(77, 16);
    const std::vector<QRectF> places = placeEtiquettes({{marqueur, large}}, grande, {}, rayon);
    ASSERT_EQ(places.size(), 1U);
    EXPECT_GT(places[0].left(), marqueur.x() + rayon);
    const std::vector<std::optional<QRectF>> libres =
        placeEtiquettesSiLibres({{marqueur, large}}, grande, {}, rayon);
    ASSERT_EQ(libres.size(), 1U);
    ASSERT_TRUE(libres[0].has_value());
    EXPECT_EQ(*libres[0], places[0]);
}

// Labels that may be left out take a free place or none: never one that covers a box, what
// was taken before them, or another of them.
TEST(PlaceEtiquettes, ALabelThatFindsNoFreePlaceIsLeftOut) {
    struct TCas {
        const char* nom;
        std::vector<QPointF> marqueurs;
        std::vector<QRectF> pris;
        std::vector<bool> places;
        QSizeF taille = ::taille;
    };
    const QRectF autour(150, 110, 140, 80); // covers every place around (220, 150)
    const std::vector<TCas> cas = {
        {"free", {{200.5, 150.5}}, {}, {true}},
        {"everything around taken", {{220, 150}}, {autour}, {false}},
        {"wider than the view", {{200, 150}}, {}, {false}, QSizeF(420, 16)},
        {"ten at one place: eight places at most, corners overlapping the sides",
         std::vector<QPointF>(10, QPointF(200.3, 150.7)),
         {},
         {true, true, true, true, false, false, false, false, false, false}},
        {"by a box's edge", {{20, 60}}, {QRectF(0, 0, 400, 54)}, {true}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<TEtiquette> etiquettes;
        for (const QPointF marqueur : c.marqueurs) {
            etiquettes.push_back({marqueur, c.taille});
        }
        std::vector<QRectF> pris = c.pris;
        pris.insert(pris.end(), boites.begin(), boites.end());
        const std::vector<std::optional<QRectF>> places =
            placeEtiquettesSiLibres(etiquettes, vue, pris, rayon);
        ASSERT_EQ(places.size(), c.places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].has_value(), c.places[i]) << i;
            if (!places[i]) {
                continue;
            }
            EXPECT_TRUE(vue.contains(*places[i]));
            for (const QRectF& autre : pris) {
                EXPECT_FALSE(couvre(*places[i], autre)) << i;
            }
            pris.push_back(*places[i]);
        }
    }
}

// Where every place covers something, the label is left out, and the labels placed before it
// keep theirs: none is drawn over another, over a marker or over a box.
TEST(PlaceEtiquettes, WhenNothingIsFreeTheLabelIsLeftOut) {
    const QRectF etroite(0, 0, 120, 40);
    const std::vector<QRectF> bande = {QRectF(0, 0, 120, 10)};
    const std::vector<QRectF> seule = placeEtiquettes({{{60, 20}, taille}}, etroite, bande, rayon);
    ASSERT_EQ(seule.size(), 1U);
    EXPECT_TRUE(seule[0].isEmpty());

    // Between two bands, the start's label right of it leaves the end's no free place.
    const QRectF basse(0, 0, 200, 60);
    const std::vector<QRectF> bandes = {QRectF(0, 0, 200, 14), QRectF(0, 46, 200, 14)};
    const QSizeF large(100, 16);
    const std::vector<QRectF> deux =
        placeEtiquettes({{{20, 30}, large}, {{180, 30}, large}}, basse, bandes, rayon);
    ASSERT_EQ(deux.size(), 2U);
    EXPECT_FALSE(deux[0].isEmpty());
    EXPECT_TRUE(deux[1].isEmpty());
}

} // namespace
