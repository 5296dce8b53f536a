#pragma once

#include "langue_qt/texte_traduit.h"

#include <QString>

// A dropped file is taken when its extension (from the last "." after the last "/", "\" or
// ":") is exactly ".gpx" or ".GPX".
[[nodiscard]] bool nomDeposeAccepte(const QString& nom);

// A function, not a constant: the language is chosen once the program runs.
[[nodiscard]] inline QString messageDepotRefuse() {
    return texteTraduit("Seuls les fichiers avec une extension gpx sont pris en compte");
}
