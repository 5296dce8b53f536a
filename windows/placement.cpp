#include "windows/placement.h"

QLabel* placeLabel(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut,
                   const QFont& police) {
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QString::fromLatin1(nom));
    label->setFont(police);
    label->move(gauche, haut);
    label->adjustSize();
    return label;
}
