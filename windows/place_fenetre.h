#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window opens, in the coordinates of the screens' available areas.

// The place remembered from one run to the next: the client area, frame left out, so that a
// frame guessed at the next start never shifts it; and for a maximised window, the place it
// comes back to.
struct TPlaceFenetre {
    QRect interieur;
    bool maximisee = false;
};

// `voulu` (frame included) shrunk to fit `ecran`, then moved in just enough to lie inside it.
[[nodiscard]] QRect dansEcran(QRect voulu, QRect ecran);

// The first opening, frame included: three quarters of the screen's available area, never less than
// `plancher` where that fits, with its top left corner at `coin`, moved into the screen.
[[nodiscard]] QRect rectangleOuverture(QRect ecran, QPoint coin, QSize plancher);

// The frame around a window's client area until the window manager has told it: a title bar
// and thin borders, generous rather than short, so that the guess never pushes the frame off
// the screen.
constexpr QMargins cadreProbable(4, 32, 4, 4);
