#pragma once

#include "track/commun.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A stretch of the text, from `debut` to just before `fin`.
struct TIntervalle {
    std::uint32_t debut = 0;
    std::uint32_t fin = 0;

    friend bool operator==(const TIntervalle&, const TIntervalle&) = default;
};

// How the points of a text are grouped (see TTrace), and the stretches of text around them
// (before the first point, between two, after the last) that hold a tag, in file order: what
// stands outside the points, a few stretches in most files, for readers that look there.
struct TStructure {
    std::vector<TGroupe> segments;
    std::vector<TGroupe> traces;
    std::optional<TPointsMalPlaces> malPlaces;
    std::vector<TIntervalle> avecBalises;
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
