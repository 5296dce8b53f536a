#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a turn instruction tells the rider to do at its junction, as routers write it.
enum class TVirage : std::uint8_t {
    toutDroit,
    gauche,
    legerementGauche,
    fortementGauche,
    droite,
    legerementDroite,
    fortementDroite,
    resterGauche, // at a fork, keep left
    resterDroite,
    demiTour,
    demiTourDroite,
    horsItineraire,  // the rider has left the route
    rondPoint,       // take an exit of a roundabout ridden anticlockwise
    rondPointGauche, // ... ridden clockwise (where traffic keeps left)
    depart,          // the ride's first point
    arrivee,         // its last one
    autre,           // an action that the table does not know: written as it is
};

// A turn, and for a roundabout the number of its exit, counted in the direction of travel.
struct TDirection {
    TVirage virage = TVirage::autre;
    int sortie = 0;

    friend bool operator==(const TDirection&, const TDirection&) = default;
};

// The turn taken at the same junction by a rider coming the other way: left and right swap,
// of every kind (slight, sharp, keep), and the ride's ends. Straight on stays straight on and a
// U-turn a U-turn: a U-turn's side is the traffic's, not the road's. A roundabout's exit has no
// inverse (the exits are counted from where the rider enters, which the instruction does not
// tell): rondPoint() says which to leave out.
[[nodiscard]] TVirage virageInverse(TVirage virage);
[[nodiscard]] bool rondPoint(TVirage virage);

// The router's code of a turn ("TR", "TSLL", "RNDB2", "RNLB-2"), as BRouter writes it in its
// comment block and OsmAnd in a route point's <turn>; none for another text.
[[nodiscard]] std::optional<TDirection> directionDuCode(std::string_view code);
// Locus's action number (<locus:rtePointAction>): the numbers that BRouter's web client
// writes, a roundabout's exit n as 26 + n, or 26 - n where traffic keeps left; another number
// is an action of its own (TVirage::autre).
[[nodiscard]] std::optional<TDirection> directionLocus(std::string_view nombre);
// A word that names a turn in a waypoint's <sym> or <type>, a <name> or a <desc>: the messages
// and symbols that routers write ("right", "slight left", "TSHR", "u-turn", "Take exit 2",
// "RNDB2"), the turn codes but "C", and the same with other cases, blanks, "-" or "_" ("Slight
// Left", "U turn", "sharp_right"); "start" and "destination" name the ride's ends. None for any
// other text: a name that merely holds a direction ("Turn left at the church") is no turn.
[[nodiscard]] std::optional<TDirection> directionDuMot(std::string_view mot);

// The same texts for the turn that virageInverse() gives, written as the original is ("TSLL"
// gives "TSLR", "tsll" "tslr", "Slight Left" "Slight Right", "7" "4", "start" "destination");
// none when the text stays as it is (straight on, a U-turn, an action that the table does not
// know, a roundabout) or names no turn.
[[nodiscard]] std::optional<std::string> codeInverse(std::string_view code);
[[nodiscard]] std::optional<std::string> locusInverse(std::string_view nombre);
[[nodiscard]] std::optional<std::string> motInverse(std::string_view mot);
