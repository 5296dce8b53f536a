#pragma once

#include <QFontMetrics>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// Where the climbs' texts go under the profile: after the title, one after the other, wrapped
// to the width, on `lignesMax` lines at most; the climbs left out are said in a last item
// ("et 12 autres"). Each climb's place is where the mouse hovers it.
struct TListeMontees {
    QRectF titre;
    std::vector<QRectF> places; // one a climb shown, in order
    int restantes = 0;          // climbs left out
    QRectF reste;               // where their count goes, when there are some
    double hauteur = 0;         // of all the lines
};
[[nodiscard]] TListeMontees disposeMontees(const QString& titre, const QStringList& textes,
                                           const QFontMetrics& mesures, QPointF coin,
                                           double largeur, int lignesMax);
[[nodiscard]] QString texteRestantes(int restantes);
