#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The number written in an attribute or an element (blanks around it and a leading "+"
// allowed), or none when it is empty, not a number, or beyond `limite` in absolute value.
[[nodiscard]] std::optional<double> litNombre(std::string_view texte, double limite);

// The whole number of digits alone written there (blanks around it allowed), or none.
[[nodiscard]] std::optional<std::size_t> litEntierNaturel(std::string_view texte);
