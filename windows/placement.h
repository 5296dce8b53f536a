#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

// Where the window's design puts its controls.

// A label placed at (gauche, haut) that sizes itself to its text.
QLabel* placeLabel(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut,
                   const QFont& police);

// A control with its designed name, place and size.
template <class Controle>
Controle* place(Controle* controle, const char* nom, int gauche, int haut, int largeur,
                int hauteur) {
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(gauche, haut, largeur, hauteur);
    return controle;
}
