#pragma once

#include "geometrie/geometrie_trace.h"
#include "vue/cadrage.h"

#include <QPointF>
#include <QPolygonF>

#include <optional>
#include <vector>

// Pixels from the drawn line within which a click picks a point. The line is cut this far
// beyond the view too, so that no piece left out could be picked from inside it.
inline constexpr double porteeClic = 12;

// The place of the line nearest to `pixel`, if the line passes within `portee` pixels of it.
[[nodiscard]] std::optional<QPointF> piedSurLigne(const QPolygonF& ligne, QPointF pixel,
                                                  double portee);

// The point that a click at `pixel` picks on the lines drawn from `geometrie` (`lignes`, in the
// pixels of `cadrage`): the place of the lines nearest to the click stands for it, and the
// point nearest to that place for the place. On a long straight stretch with a point at each
// end, a click half way still picks one of them. None when the lines pass farther than
// `portee`.
[[nodiscard]] std::optional<std::size_t> pointPres(const TGeometrie& geometrie,
                                                   const TCadrage& cadrage,
                                                   const std::vector<QPolygonF>& lignes,
                                                   QPointF pixel, double portee);

// The point that a key moves the choice to among `nombre` points, from `choisi` (-1 for none,
// taken as the first): Left and Right by one, Page Up and Page Down by a hundredth of the
// track. None for another key or no point.
[[nodiscard]] std::optional<int> pointApresTouche(int touche, int choisi, int nombre);
