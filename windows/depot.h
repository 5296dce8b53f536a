#pragma once

#include <QString>

// A dropped file is taken when its extension (from the last "." after the last "/", "\" or
// ":") is exactly ".gpx" or ".GPX".
[[nodiscard]] bool nomDeposeAccepte(const QString& nom);

inline const QString messageDepotRefuse =
    QStringLiteral("Seuls les fichiers avec une extension gpx sont pris en compte");
