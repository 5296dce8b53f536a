#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// Where the five steps' controls go in a column of a given width. Two forms: each step's title
// beside its controls, wrapped onto two lines at most; or, where the column is narrower than
// that allows, folded, each title above its controls. The field and the lists take the width
// the others leave; nothing else changes size with the column, nor with what the controls say.

// The steps' titles, "1/ Choisir le fichier trace " to "5/ Options", in their order, and the
// boxes of the fifth.
constexpr std::size_t nombreEtapes = 5;
constexpr std::size_t nombreOptions = 5;

// What the steps are laid out from, measured on their controls at the window's font and scale.
struct TMesuresEtapes {
    QFontMetrics titres; // the titles' font
    std::array<QString, nombreEtapes> textes;
    QSize champ;  // the least field
    QSize ouvrir; // the open button
    QSize lire;   // the read button
    QSize action; // the action list
    QSize compte; // "Votre trace comporte :  "
    QSize nombre; // the count, at the widest it can say
    QSize points; // the starting point list, at its least
    std::array<QSize, nombreOptions> options;
    QSize executer;
};

// The places, in the column's pixels; the fourth step's title and list lie in its panel, the
// rows of the panel.
struct TPlacesEtapes {
    bool pliees = false; // each title above its controls
    std::array<QRect, nombreEtapes> titres;
    QRect champ;
    QRect ouvrir;
    QRect lire;
    QRect action;
    QRect compte;
    QRect nombre;
    QRect panneau;
    QRect points;
    std::array<QRect, nombreOptions> options;
    QRect executer;
    int hauteur = 0; // of the whole column
};

[[nodiscard]] TPlacesEtapes placeEtapes(int largeur, const TMesuresEtapes& mesures);

// The narrowest column of each form: folded, and with the titles beside their controls.
[[nodiscard]] int largeurEtapesPliees(const TMesuresEtapes& mesures);
[[nodiscard]] int largeurEtapesCote(const TMesuresEtapes& mesures);

// The narrowest width at which `texte` takes no more than `lignes` lines.
[[nodiscard]] int largeurEnLignes(const QFontMetrics& mesures, const QString& texte, int lignes);
