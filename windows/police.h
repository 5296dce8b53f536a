#pragma once

#include <QFont>
#include <QLabel>
#include <QWidget>

// The windows' font: "MS Sans Serif" at 8 points where the system has it, else the platform's
// nearest match.
[[nodiscard]] QFont policeFenetre();
[[nodiscard]] QFont enGras(QFont police, int points = 0);

// A label placed at (gauche, haut) that sizes itself to its text.
QLabel* placeLabel(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut,
                   const QFont& police);
