#pragma once

#include "track/commun.h"

#include <optional>
#include <string_view>
#include <vector>

// How the points of a text are grouped (see TTrace).
struct TStructure {
    std::vector<TGroupe> segments;
    std::vector<TGroupe> traces;
    std::optional<TPointsMalPlaces> malPlaces;
};

// Finds the elements that hold the points and those that hold them in turn from the tags of the
// text between the points (comments, CDATA sections, processing instructions and the document
// type are passed over). An element's start tag may end with a ">" inside quotes. In a text
// that is not well-formed, an end tag closes the nearest open element of its name and every
// element opened after it, an end tag without one is passed over, and what is never closed ends
// with the text. Points that no element holds belong to the text itself.
[[nodiscard]] TStructure analyseStructure(std::string_view texte, const TPoints& points);

// Where the line of the tag that begins at `position` starts: before the blanks that indent it
// when they begin a line, or a fragment after another tag.
[[nodiscard]] std::size_t debutDeLigne(std::string_view texte, std::size_t position);
