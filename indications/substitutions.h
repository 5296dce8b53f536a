#pragma once

#include <cstddef>
#include <string>

// Bytes of the text read that an output writes otherwise: those from `debut` to `fin` give way
// to `texte`, cut into lines as the output cuts the text when it is an element's, written as
// it is within a comment (whose line ends go out as they came). An empty text leaves the bytes
// out, and the line that they leave blank with them.
struct TSubstitution {
    std::size_t debut = 0;
    std::size_t fin = 0;
    std::string texte;
    bool enLignes = true;
};
