#include "vue/graduations.h"

#include <cmath>

double pasRond(double cible) {
    const double puissance = std::pow(10.0, std::floor(std::log10(cible)));
    for (const double facteur : {5.0, 2.0, 1.0}) {
        if (facteur * puissance <= cible) {
            return facteur * puissance;
        }
    }
    return puissance;
}

std::vector<double> graduations(double min, double max, int nombreMax) {
    if (!(max > min) || nombreMax < 1) {
        return {};
    }
    // From the round step below the range shared out, up the round steps until the labels are
    // no more than asked.
    double pas = pasRond((max - min) / nombreMax);
    while (std::floor(max / pas) - std::ceil(min / pas) + 1 > nombreMax) {
        const double puissance = std::pow(10.0, std::floor(std::log10(pas)));
        pas *= std::lround(pas / puissance) == 2 ? 2.5 : 2;
    }
    std::vector<double> valeurs;
    for (double k = std::ceil(min / pas); k * pas <= max; ++k) {
        valeurs.push_back(k * pas);
    }
    return valeurs;
}
