#pragma once

#include <string>

// A number in the form of the interface's language, rounded to `decimales` digits: in French
// after a decimal comma, its thousands set apart by a no-break space (U+00A0), "1 457",
// "1 234,6"; in English "1,234.6", in German "1.234,6" (each catalogue gives both separators).
[[nodiscard]] std::string texteNombre(double valeur, int decimales = 0);
