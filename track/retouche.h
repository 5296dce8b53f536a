#pragma once

#include <string>
#include <string_view>

// A piece of the text around the points that an output writes otherwise: `ancien` views it in
// the text read (a value, an element, an entry of a comment: within one stretch that the output
// writes at once), and `nouveau` goes out in its place. `enLignes`: the new text is an element's,
// cut into lines as the output cuts the text; otherwise it is written as it is (within a line,
// or within a comment, whose line ends go out as they came). An empty new text leaves the old
// bytes out, and the line that they leave blank with them.
struct TRetouche {
    std::string_view ancien;
    std::string nouveau;
    bool enLignes = false;
};
