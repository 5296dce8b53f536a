#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// A mouse event sent straight to the widget, at `ici` in its coordinates, as the benchmarks play
// the user's hand.
inline void envoieSouris(QWidget* cible, QEvent::Type type, QPointF ici,
                         Qt::MouseButton bouton = Qt::NoButton,
                         Qt::MouseButtons boutons = Qt::NoButton) {
    QMouseEvent evenement(type, ici, cible->mapToGlobal(ici), bouton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &evenement);
}
