#pragma once

#include "parallele/lots.h"
#include "rewrite/ecriture_heures.h"
#include "rewrite/fichier_sortie.h"
#include "rewrite/sortie.h"
#include "track/commun.h"

#include <cstddef>
#include <span>

// A long run of points is written by two threads in lots of so many points, each lot by
// whichever thread is free.
inline constexpr std::size_t pointsParLot = 4096;

// The file read with its tracks (or routes) in reverse order, the segments of each in reverse
// order, and the points of each segment in reverse order; what stands outside them stays where
// it was. Each track and segment keeps its own opening and closing text, and each point the
// text that followed it in its segment (a comment, say). `heures` writes the points' records;
// the `retouches` stand in the text around the groups (a track's name). `parLot`: the points of
// a lot. Stops when the times turn out not to be recomputable (see TEcritureHeures).
[[nodiscard]] TSuite ecritInverse(TFichierSortie& fichier, const TListePoints& points,
                                  const TTrace& autour, TEcritureHeures& heures,
                                  std::span<const TRetouche> retouches = {},
                                  std::size_t parLot = pointsParLot);

// Where a loop starts and which way it runs (see ordreBoucle).
struct TDepartBoucle {
    std::size_t index = 0;
    bool inverse = false;
};

// The points of the track that holds the starting point, in the order of a loop from it (see
// ordreBoucle), as one run in the track's first segment that holds points, each followed by the
// text that followed it in its segment; the track's other segments that hold points are left
// out, and every other track, with its points, is written as it was. The text before the
// file's first point is the caller's to write. Stops like ecritInverse().
[[nodiscard]] TSuite ecritBoucle(TFichierSortie& fichier, const TListePoints& points,
                                 const TTrace& autour, TDepartBoucle depart,
                                 TEcritureHeures& heures, std::span<const TRetouche> retouches = {},
                                 std::size_t parLot = pointsParLot);
