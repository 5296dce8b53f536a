#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

// Where the main window opens, in the coordinates of the screens' available areas.

// The place remembered from one run to the next: the client area, frame left out, so that a
// frame guessed at the next start never shifts it; and for a maximised window, the place it
// comes back to. The client area is kept in the pixels of the screen it was on, and as shares
// of that screen's available area, which a change of scale leaves as they were; files written
// before the shares have the pixels only.
struct TPlaceFenetre {
    QRect interieur;
    QString ecran = {};              // the screen's name, empty when not known
    std::optional<QRectF> part = {}; // the client area in shares of the screen's available area
    bool maximisee = false;
    // The share of the window's width that the user gave the steps, once they moved the handle.
    std::optional<double> partEtapes = {};
};

// `voulu` (frame included) shrunk to fit `ecran`, then moved in just enough to lie inside it.
[[nodiscard]] QRect dansEcran(QRect voulu, QRect ecran);

// The first opening, frame included: three quarters of the screen's available area, never less
// than room for the track beside the five steps where that fits, in its middle.
[[nodiscard]] QRect rectangleOuverture(QRect ecran);

// A window of `taille` (frame included) centred over `dessous`, moved into `ecran`.
[[nodiscard]] QRect centreSur(QSize taille, QRect dessous, QRect ecran);

// `interieur` in shares of `ecran`, and back.
[[nodiscard]] QRectF partEcran(QRect interieur, QRect ecran);
[[nodiscard]] QRect depuisPartEcran(const QRectF& part, QRect ecran);

// The frame around a window's client area until the window manager has told it: a title bar
// and thin borders, generous rather than short, so that the guess never pushes the frame off
// the screen.
constexpr QMargins cadreProbable(4, 32, 4, 4);

// The frame around `fenetre`, asked of the platform's window rather than taken from a widget's
// frameGeometry(), which keeps the margins it saw when shown, before the window manager framed
// it; cadreProbable until it is known.
[[nodiscard]] QMargins cadreFenetre(const class QWindow* fenetre);
