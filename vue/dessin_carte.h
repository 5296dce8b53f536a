#pragma once

#include "carte/fournisseur_tuiles.h"
#include "carte/tuiles_visibles.h"
#include "vue/cadrage.h"

#include <QPainter>

// Draws the tiles of a view laid out by `cadrage`, each from its own image or, while it loads,
// from the part of a coarser one that covers it; returns whether any tile showed.
bool peintTuiles(QPainter& peintre, const TCadrage& cadrage, const TTuilesVisibles& tuiles,
                 const TFournisseurTuiles& fond);
