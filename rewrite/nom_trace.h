#pragma once

#include "rewrite/sortie.h"
#include "track/commun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an output adds to the name of a track that it rewrites, so that a GPS unit, which names
// a course after it, tells the copy from the original: " (inversée)" for a reversal (no
// `depart`), " (départ : <label>)" for a new start, " (départ : <label>, inversée)" for a new
// start the other way. The label is the starting point's as the file writes it:
// the content of its name element, entities and CDATA sections as they are (blanks at either
// end left out), or its ordinal for a point without a name. The program's own words go in the
// file's encoding: UTF-8 where the XML declaration names no other, and character references
// otherwise, which every encoding can hold.
[[nodiscard]] std::string ajoutAuNom(std::string_view texte, const std::optional<TPoint>& depart,
                                     bool inverse);

// The retouches that make the names of the tracks that an output rewrites say so (see
// ajoutAuNom): the track of the starting point `depart` for a new start, each track that holds
// points for a reversal (no `depart`). A track's name is its first child name element before
// its first segment, with the track's own prefix: its text gets the addition at its end. A
// track without one gets one right after its opening tag, on a line of its own indented as the
// line after that tag; one with an empty name (`<name/>`, nothing but blanks, an empty CDATA
// section) gets the addition there. Either way that name holds the addition without its first
// blank. In a route file, where the routes stand in the tracks' place, the routes are named so:
// a new start's first route that holds points (the one that takes its points), or each route of
// a reversal. Points that stand in no track or route element give no name.
[[nodiscard]] std::vector<TRetouche> retouchesNoms(const TListePoints& liste, const TTrace& autour,
                                                   std::optional<std::size_t> depart, bool inverse);
