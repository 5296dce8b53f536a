#include "windows/placement.h"

QLabel* creeLabel(QWidget* parent, const char* nom, const QString& texte, const QFont& police) {
    auto* label = nomme(new QLabel(texte, parent), nom);
    label->setFont(police);
    label->adjustSize();
    return label;
}

QLabel* placeLabel(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut,
                   const QFont& police) {
    QLabel* label = creeLabel(parent, nom, texte, police);
    label->move(gauche, haut);
    return label;
}
