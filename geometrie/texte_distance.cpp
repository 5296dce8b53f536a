#include "geometrie/texte_distance.h"

#include "geometrie/texte_nombre.h"

#include <cmath>

std::string texteDistance(double metres) {
    if (std::lround(metres) < 1000) {
        return texteNombre(metres) + " m";
    }
    return texteNombre(metres / 1000, 1) + " km";
}
