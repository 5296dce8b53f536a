// The turn table and what a reversal makes of each way of writing a turn.
#include "indications/carrefour.h"
#include "indications/virages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using std::nullopt;

struct CasVirage {
    TDirection direction;
    // How BRouter's code, Locus's number, the web client's message and its symbol write it.
    std::string code;
    std::string locus;
    std::string message;
    std::string symbole;
    // The same for the turn the other way; none where the text stays as it is.
    std::optional<std::string> codeInverse;
    std::optional<std::string> locusInverse;
    std::optional<std::string> messageInverse;
};

// Every row of the web client's table read back from each of its four spellings, and turned:
// left and right swap for every kind, straight on and U-turns stay, a roundabout's exit has no
// inverse.
TEST(TableDesVirages, EachSpellingGivesTheTurnAndItsInverse) {
    const std::vector<CasVirage> cas = {
        {{TVirage::toutDroit}, "C", "1", "straight", "Straight", nullopt, nullopt, nullopt},
        {{TVirage::gauche}, "TL", "4", "left", "Left", "TR", "7", "right"},
        {{TVirage::legerementGauche},
         "TSLL",
         "3",
         "slight left",
         "TSLL",
         "TSLR",
         "6",
         "slight right"},
        {{TVirage::fortementGauche}, "TSHL", "5", "sharp left", "TSHL", "TSHR", "8", "sharp right"},
        {{TVirage::droite}, "TR", "7", "right", "Right", "TL", "4", "left"},
        {{TVirage::legerementDroite},
         "TSLR",
         "6",
         "slight right",
         "TSLR",
         "TSLL",
         "3",
         "slight left"},
        {{TVirage::fortementDroite}, "TSHR", "8", "sharp right", "TSHR", "TSHL", "5", "sharp left"},
        {{TVirage::resterGauche}, "KL", "9", "keep left", "KL", "KR", "10", "keep right"},
        {{TVirage::resterDroite}, "KR", "10", "keep right", "KR", "KL", "9", "keep left"},
        {{TVirage::demiTour}, "TU", "13", "u-turn", "TU", nullopt, nullopt, nullopt},
        {{TVirage::demiTourDroite}, "TRU", "14", "u-turn", "TRU", nullopt, nullopt, nullopt},
        {{TVirage::rondPoint, 2}, "RNDB2", "28", "Take exit 2", "RNDB2", nullopt, nullopt, nullopt},
        {{TVirage::rondPoint, 8}, "RNDB8", "34", "Take exit 8", "rndb8", nullopt, nullopt, nullopt},
        {{TVirage::rondPointGauche, 3},
         "RNLB-3",
         "23",
         "RNLB3",
         "RNLB-3",
         nullopt,
         nullopt,
         nullopt},
    };
    for (const CasVirage& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(directionDuCode(c.code), c.direction);
        EXPECT_EQ(directionLocus(c.locus), c.direction);
        EXPECT_EQ(directionDuMot(c.symbole), c.direction);
        EXPECT_EQ(codeInverse(c.code), c.codeInverse);
        EXPECT_EQ(locusInverse(c.locus), c.locusInverse);
        EXPECT_EQ(motInverse(c.message), c.messageInverse);
        if (c.direction.virage != TVirage::demiTourDroite) { // shares the U-turn's message
            EXPECT_EQ(directionDuMot(c.message), c.direction);
        }
        // Turned twice, a turn is itself again.
        EXPECT_EQ(virageInverse(virageInverse(c.direction.virage)), c.direction.virage);
        EXPECT_EQ(rondPoint(c.direction.virage), c.direction.sortie != 0);
    }
    EXPECT_EQ(virageInverse(TVirage::depart), TVirage::arrivee);
    EXPECT_EQ(virageInverse(TVirage::arrivee), TVirage::depart);
}

// A word names a turn whatever its case, blanks, "-" or "_"; turned, it keeps its own way of
// being written. A name that merely holds a direction names none.
TEST(TableDesVirages, WordsAreTurnedAsTheyAreWritten) {
    struct TCas {
        std::string mot;
        std::optional<TVirage> virage;
        std::optional<std::string> inverse;
    };
    const std::vector<TCas> cas = {
        {"Slight Left", TVirage::legerementGauche, "Slight Right"},
        {"SHARP_RIGHT", TVirage::fortementDroite, "SHARP_LEFT"},
        {"keep-left", TVirage::resterGauche, "keep-right"},
        {" left\n", TVirage::gauche, " right\n"},
        {"tsll", TVirage::legerementGauche, "tslr"},
        {"Tshr", TVirage::fortementDroite, "Tshl"},
        {"start", TVirage::depart, "destination"},
        {"Destination", TVirage::arrivee, "Start"},
        {"U turn", TVirage::demiTour, nullopt},
        {"STRAIGHT", TVirage::toutDroit, nullopt},
        {"roundabout", TVirage::rondPoint, nullopt},
        {"Turn left at the church", nullopt, nullopt},
        {"Leftover", nullopt, nullopt},
        {"C", nullopt, nullopt},
        {"OFFR", nullopt, nullopt},
        {"via", nullopt, nullopt},
        {"", nullopt, nullopt},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.mot);
        const std::optional<TDirection> direction = directionDuMot(c.mot);
        EXPECT_EQ(direction ? std::optional(direction->virage) : nullopt, c.virage);
        EXPECT_EQ(motInverse(c.mot), c.inverse);
    }
}

// Codes and numbers beyond the table are actions of their own, kept as they are; what is no
// code or number is none.
TEST(TableDesVirages, OtherCodesAndNumbers) {
    for (const char* nombre : {"0", "2", "11", "12", "26", "35", "50"}) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(directionLocus(nombre), TDirection{TVirage::autre});
        EXPECT_EQ(locusInverse(nombre), nullopt);
    }
    EXPECT_EQ(directionLocus(" 7 "), TDirection{TVirage::droite});
    EXPECT_EQ(directionLocus("7.0"), nullopt);
    EXPECT_EQ(directionLocus("droite"), nullopt);
    EXPECT_EQ(directionDuCode("OFFR"), TDirection{TVirage::horsItineraire});
    EXPECT_EQ(codeInverse("OFFR"), nullopt);
    EXPECT_EQ(directionDuCode("XYZ"), nullopt);
    EXPECT_EQ(directionDuCode("RNDBx"), nullopt);
}

// The junction seen the other way: coming north into a crossing and turning right (east), with
// a way on to the north and one to the west; the other way, one comes west from the east and
// turns left (south), with the north on the right and the west straight on.
TEST(TableDesVirages, TheJunctionSeenTheOtherWay) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cas = {
        {" 6(90)6 (0)6 (-90)2", " 6(-90)6 (90)6 (0)2"},
        {" 6(90)6 (0)6 (-89)2", " 6(-90)6 (90)6 (1)2"},
        {"6(-89)6 (0)6 (89)6", "6(89)6 (-91)6 (-2)6"},
        // Straight on: the ways beside swap sides.
        {"2(0)6 (90)3", "6(0)2 (-90)3"},
        // No way beside.
        {" 4(45)5", " 5(-45)4"},
        // Angles stay within a half turn either way.
        {"6(-170)6 (175)2", "6(170)6 (165)2"},
        {"", nullopt},
        {" 6", nullopt},
        {" 6(90", nullopt},
        {" 6(90)6 x", nullopt},
    };
    for (const auto& [description, inverse] : cas) {
        EXPECT_EQ(carrefourInverse(description), inverse) << description;
    }
}

} // namespace
