#pragma once

#include <cstddef>
#include <string_view>

// Whether `motif` stands anywhere in `texte`, upper and lower case apart.
[[nodiscard]] inline bool contient(std::string_view texte, std::string_view motif) {
    return texte.find(motif) != std::string_view::npos;
}

// string_view::find for the texts of a GPX file, from a line to the whole file: it looks at
// sixteen bytes at a time (marqueSeize), where calls to memchr and memcmp for every "<" of a
// fragment would cost more than the search.
[[nodiscard]] std::size_t cherche(std::string_view texte, std::string_view motif,
                                  std::size_t depuis = 0);
