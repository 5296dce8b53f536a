#pragma once

#include "geometrie/parcours.h"
#include "track/commun.h"

// The figures of the ride that `ordre` writes of the file read (as read, reversed, from a new
// start), one to a line on the standard output, as the view shows them on one: its distance,
// climbing, descending and extreme elevations, the climbing the other way when it differs, and
// its climbs in order ("Montée km 12,4 : 3,2 km à 6,1 % (+196 m)").
void ecritResume(const TListePoints& liste, const TTrace& autour, TOrdreSortie ordre);
