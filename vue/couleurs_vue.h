#pragma once

#include <QColor>
#include <QPalette>

// The view's colours, from the palette of the desktop's theme: the boxes and bands behind its
// texts take the window's colours, the canvas takes the base colour, so that a dark theme
// gets light texts on dark boxes and a light theme the other way round. The marker labels keep
// a fixed light box, each with a fixed dark text.
struct TCouleursVue {
    QColor canevas;       // under the track where no map shows
    QColor trace;         // the track's line where no map shows
    QColor traceSurCarte; // over the map's light tiles
    QColor boite;         // behind the bands, the scale bar, the map's box and its credit
    QColor texte;         // on those boxes
    QColor discret;       // a hint rather than information, on those boxes
    QColor attention;     // a warning, on those boxes
    QColor message;       // a message on the canvas
    QColor focus;         // the frame that shows the view has the keyboard focus
};

[[nodiscard]] TCouleursVue couleursVue(const QPalette& palette);

// Whether a colour is dark enough that text on it must be light.
[[nodiscard]] bool estSombre(const QColor& couleur);

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white), as the
// accessibility guidelines define it; 4.5 is the least for text.
[[nodiscard]] double contraste(const QColor& a, const QColor& b);
