#pragma once

#include "indications/parcours.h"
#include "track/commun.h"
#include "track/retouche.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What becomes of a file's turn instructions in an output.
enum class TIndications : std::uint8_t {
    retourner, // written for the ride the output writes (see mendeIndications)
    supprimer, // left out
    garder,    // written as they are
};

// What an output did with the instructions, for the note that says so.
struct TCompteIndications {
    std::size_t retournees = 0;  // turned for a ride the other way
    std::size_t rondsPoints = 0; // roundabout exits left out of such a ride
    std::size_t recalculees = 0; // put in a new start's order
    std::size_t supprimees = 0;

    friend bool operator==(const TCompteIndications&, const TCompteIndications&) = default;
};

struct TIndicationsMendees {
    std::vector<TRetouche> retouches; // in text order, apart from one another
    TCompteIndications compte;
};

// The instructions of the file (see indicationsDe) as an output in the order `ordre` writes
// them, `choix` retourner: each stays at its junction and in its element, which keeps the rest
// of its text; the elements of a list take the places of the list's instructions in the order
// of the ride. On a ride the other way an instruction says the turn taken there coming the
// other way (see virageInverse), and a roundabout's exit is left out. The start and end marks
// of an OsmAnd route move to the ride's ends. Each distance and time to the next instruction
// (or to the ride's end) is measured along the ride written, the times at the pace that the
// route's own times give each stretch (see TAllures); each index is that of the record written.
// A track that the output writes as it was keeps its instructions' values but their indexes.
// `choix` supprimer leaves the instructions out, an OsmAnd route or a comment block whole.
// Either way, an instruction that stands on no point (see placeIndications) is left as it is.
// Nothing is read, and nothing measured, for `choix` garder, nor beyond the text around the
// points for a file without instructions.
[[nodiscard]] TIndicationsMendees mendeIndications(TIndications choix, const TOrdreSortie& ordre,
                                                   const TListePoints& liste, const TTrace& autour);
