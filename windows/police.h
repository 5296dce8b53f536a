#pragma once

#include <QFont>
#include <QStringList>

// The windows' font: "MS Sans Serif" at 8 points where the system has it, else the platform's
// nearest match.
[[nodiscard]] QFont policeFenetre();
[[nodiscard]] QFont enGras(QFont police, int points = 0);
