#pragma once

#include <QSize>

#include <optional>

// How the main window shares its room between the steps and the view. Side by side, the steps
// as narrow as their form beside their titles allows, or as wide as the user made them, and
// the view everything else; folded where the window is too narrow for the steps beside their
// titles and a usable view, and high enough for folded steps; the view under the steps where
// even folded steps leave it too narrow and the window is high enough to hold it there.

struct TBesoinsFenetre {
    int etapesPliees = 0; // the narrowest steps, folded
    int etapesCote = 0;   // the narrowest steps with their titles beside their controls
    int hauteurEtapesPliees = 0;
    int hauteurEtapesDessus = 0; // their height across the whole window, over the view
    QSize vue;                   // the least view that holds a usable map
    int poignee = 0;             // the width of the handle between steps and view
};

struct TPartage {
    bool superposes = false; // the view under the steps
    int etapes = 0;          // the steps' width, or their height when the view is under them
    int vue = 0;             // the view's, along the same side
};

// `fenetre`: the room for both; `partEtapes`: the share of its width that the user gave the
// steps, if they moved the handle.
[[nodiscard]] TPartage partage(QSize fenetre, const TBesoinsFenetre& besoins,
                               std::optional<double> partEtapes);

// The narrowest the steps may be made beside the view in `fenetre`: folded where that fits its
// height.
[[nodiscard]] int etapesPlusEtroites(QSize fenetre, const TBesoinsFenetre& besoins);
