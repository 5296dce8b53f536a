#pragma once

#include <string>
#include <string_view>

// The text that an XML reader would give for the content of an element: CDATA sections give
// their bytes as they are, comments give nothing, the five predefined entities and character
// references are replaced by what they stand for (in UTF-8). An unknown entity, or a reference
// to no allowed character, stays as written.
[[nodiscard]] std::string decodeTexte(std::string_view brut);

// Whether decodeTexte(brut) gives nothing, without building it for the common plain text.
[[nodiscard]] bool texteVide(std::string_view brut);
