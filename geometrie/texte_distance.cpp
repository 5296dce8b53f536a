#include "geometrie/texte_distance.h"

#include <cmath>
#include <cstdio>

std::string texteDistance(double metres) {
    char texte[32];
    if (std::lround(metres) < 1000) {
        std::snprintf(texte, sizeof texte, "%ld m", std::lround(metres));
    } else {
        const long dixiemes = std::lround(metres / 100);
        std::snprintf(texte, sizeof texte, "%ld,%ld km", dixiemes / 10, dixiemes % 10);
    }
    return texte;
}
