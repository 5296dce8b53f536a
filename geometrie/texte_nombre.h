#pragma once

#include <string>

// A number as the French interface writes it, rounded to `decimales` digits after a decimal
// comma, its thousands set apart by a no-break space (U+00A0): "1 457", "1 234,6".
[[nodiscard]] std::string texteNombre(double valeur, int decimales = 0);
