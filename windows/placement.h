#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

// How the windows make their controls.

// A label of its designed name, text and font, sized to its text.
QLabel* creeLabel(QWidget* parent, const char* nom, const QString& texte, const QFont& police);
// The same, placed at (gauche, haut).
QLabel* placeLabel(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut,
                   const QFont& police);

// A control with its designed name.
template <class Controle> Controle* nomme(Controle* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}
