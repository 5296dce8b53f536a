#pragma once

#include "indications/elements.h"
#include "indications/indication.h"
#include "track/commun.h"

#include <optional>
#include <string_view>
#include <vector>

// The readers of each form, on the elements and comments of one stretch of the text.

// A waypoint of the file (as the reader found it) that is an instruction: with Locus's action
// number it goes to `locus`, with a <sym> or <type> that names a turn (see directionDuMot) to
// `symboles`. Any other waypoint, one whose name alone names a turn included, is none.
void litWaypoint(std::string_view texte, const TWaypoint& waypoint, TListeIndications& locus,
                 TListeIndications& symboles);

// Each OsmAnd route (a route whose points carry a <turn> or an <offset> in their extensions) as
// a list of its own: its points that carry a turn, and those whose <desc> says "start" or
// "destination".
void litRoutes(std::string_view texte, const TContenuLu& contenu,
               std::vector<TListeIndications>& listes);

// Each comment that opens a "$turn-instruction-start$" block as a list of its own: its "$turn$"
// entries ("$turn$ TR; 1; 8.468340; 49.488794; 140; 6(90)6 (0)6 (-89)2$").
void litCommentaires(std::string_view texte, const TContenuLu& contenu,
                     std::vector<TListeIndications>& listes);

// Shared by the readers.

// The position that an element's start tag gives in its attributes "lat" and "lon"; none when
// one is missing, no number or out of range.
[[nodiscard]] std::optional<TLatLon> positionDe(std::string_view texte, const TElementLu& element);
// The field `genre` for the content of the element `n` of `contenu`, when there is one.
void ajouteChamp(std::vector<TChamp>& champs, TGenreChamp genre, std::string_view texte,
                 const TContenuLu& contenu, std::optional<std::size_t> n);
