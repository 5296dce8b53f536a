#pragma once

#include <cstddef>
#include <string_view>

// Whether `motif` stands anywhere in `texte`: tags are recognised by this plain,
// case-sensitive search alone.
[[nodiscard]] inline bool contient(std::string_view texte, std::string_view motif) {
    return texte.find(motif) != std::string_view::npos;
}

// The code point of a Unicode direction override or isolate (U+202A to U+202E, U+2066 to
// U+2069) that `texte` begins with, in UTF-8, or 0: text holding one can disguise what it
// shows.
[[nodiscard]] unsigned directionAuDebut(std::string_view texte);

// string_view::find for the short texts of a GPX file, searched in place: with a fragment of a
// few dozen bytes, calls to memchr and memcmp for every "<" cost more than the search.
[[nodiscard]] std::size_t cherche(std::string_view texte, std::string_view motif,
                                  std::size_t depuis = 0);
