#pragma once

#include "indications/indication.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What an output writes of one instruction, besides what it keeps.
struct TValeursEcrites {
    bool inverse = false; // the ride passes its junction the other way
    std::optional<std::size_t> index;
    std::optional<double> metres;   // to the next instruction, or to the ride's end
    std::optional<double> secondes; // the same in time
    // The coordinates' texts of the point that a mark of the ride's start or end moves to.
    std::optional<std::pair<std::string_view, std::string_view>> position;
};

// The instruction's text (see TIndication::element) with the values of its fields written
// anew: its spellings of the turn for the other way (see motInverse), its angle and junction
// turned (a U-turn's stay), its distance, time, speed and index as given, each number with as
// many decimals as the file wrote, a column of the comment block at its width. A field that
// nothing changes, or whose text is no number where one is needed, stays as it is.
[[nodiscard]] std::string texteEcrit(std::string_view texte, const TIndication& indication,
                                     const TValeursEcrites& valeurs);
