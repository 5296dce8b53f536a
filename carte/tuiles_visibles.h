#pragma once

#include "carte/tuile.h"
#include "geometrie/sphere.h"

#include <vector>

// A place of the view that a tile covers: the tile, and its north-west corner on the plane. As
// the world repeats east and west, the corner's x may lie beyond 0 or 1, and one tile may cover
// several places.
struct TTuilePlacee {
    TTuile tuile;
    TPlan coin;
};

// The tiles a view needs: the zoom whose tiles come nearest to their own size, where they go,
// and which to fetch.
struct TTuilesVisibles {
    int z = 0;
    double cote = 1; // a tile's side on the plane, in world widths
    std::vector<TTuilePlacee> placees;
    std::vector<TTuile> visibles; // the tiles of placees, each once, in reading order
    std::vector<TTuile> anneau;   // the tiles one step around the view that are not visible
};

// The tiles of a view whose north-west and south-east corners lie at `hautGauche` and
// `basDroite` on the plane, at `echelle` pixels to a world width. Rows beyond the plane's top
// and bottom have no tiles.
[[nodiscard]] TTuilesVisibles tuilesVisibles(TPlan hautGauche, TPlan basDroite, double echelle);
