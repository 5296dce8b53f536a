#pragma once

#include "geometrie/sphere.h"
#include "indications/elements.h"
#include "indications/virages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// How a file writes its turn instructions.
enum class TForme : std::uint8_t {
    locus,       // waypoints with Locus's <locus:rtePointAction>, distance and time to the next
    symboles,    // waypoints whose <sym> or <type> names the turn
    route,       // an OsmAnd route beside the track: its points' <turn>, <offset> and <time>
    commentaire, // BRouter's comment block of "$turn$" entries
};

// A value of an instruction that an output may write otherwise.
enum class TGenreChamp : std::uint8_t {
    nom,       // a name or description that may spell the turn ("right", "start")
    symbole,   // a <sym> or <type> that spells it ("Right", "TSLR")
    locus,     // Locus's action number
    code,      // the router's turn code ("TR")
    angle,     // the turn's angle in degrees, to the right
    distance,  // metres to the next instruction, or to the ride's end from the last one
    temps,     // seconds to the same
    vitesse,   // metres a second on the way there
    index,     // the rank of its point among the file's points, from 0
    latitude,  // of a mark of the ride's start or end
    longitude, //
    carrefour, // the comment's description of the junction: the ways' priorities and angles
};

struct TChamp {
    TGenreChamp genre = TGenreChamp::nom;
    TEtendue valeur = {};
    // A column of the comment block, blanks before its value: a new value keeps its width,
    // written against its right edge.
    bool colonne = false;
};

// One instruction as the file writes it.
struct TIndication {
    TEtendue element = {}; // the whole of it: an element, or a comment's entry
    TEtendue retrait = {}; // what leaves with it when it is left out
    TDirection direction = {};
    std::optional<TLatLon> position = {};
    std::optional<std::size_t> index = {}; // the point that the file says it stands at
    std::vector<TChamp> champs = {};       // in text order
};

// The instructions of one kind in a file: each refers to the next of the same list.
struct TListeIndications {
    TForme forme = TForme::symboles;
    std::vector<TIndication> indications = {}; // in file order
    // The element that holds the list and nothing else (an OsmAnd route, the comment block),
    // which leaving every instruction out removes whole; none for waypoints.
    std::optional<TEtendue> conteneur = {};
};
