#include "carte/tuiles_visibles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace {

// Tile columns and rows in 64 bits: a view panned far east holds columns beyond an int.
std::int64_t rang(double plan, double parCote) {
    constexpr double limite = 1e15;
    return static_cast<std::int64_t>(std::floor(std::clamp(plan * parCote, -limite, limite)));
}

} // namespace

TTuilesVisibles tuilesVisibles(TPlan hautGauche, TPlan basDroite, double echelle) {
    TTuilesVisibles resultat;
    resultat.z =
        std::clamp(static_cast<int>(std::lround(std::log2(echelle / cotePixelsTuile))), 0, zoomMax);
    const std::int64_t n = std::int64_t{1} << resultat.z;
    const auto parCote = static_cast<double>(n);
    resultat.cote = 1 / parCote;
    const std::int64_t x0 = rang(hautGauche.x, parCote);
    const std::int64_t x1 = rang(basDroite.x, parCote);
    const std::int64_t y0 = std::max<std::int64_t>(0, rang(hautGauche.y, parCote));
    const std::int64_t y1 = std::min(n - 1, rang(basDroite.y, parCote));
    const auto tuile = [&](std::int64_t x, std::int64_t y) {
        return TTuile{resultat.z, static_cast<int>(((x % n) + n) % n), static_cast<int>(y)};
    };
    std::set<TTuile> vues;
    for (std::int64_t y = y0; y <= y1; ++y) {
        for (std::int64_t x = x0; x <= x1; ++x) {
            const TTuile ici = tuile(x, y);
            resultat.placees.push_back(
                {ici, {static_cast<double>(x) / parCote, static_cast<double>(y) / parCote}});
            if (vues.insert(ici).second) {
                resultat.visibles.push_back(ici);
            }
        }
    }
    for (std::int64_t y = std::max<std::int64_t>(0, y0 - 1); y <= std::min(n - 1, y1 + 1); ++y) {
        for (std::int64_t x = x0 - 1; x <= x1 + 1; ++x) {
            const bool dedans = y >= y0 && y <= y1 && x >= x0 && x <= x1;
            if (!dedans && vues.insert(tuile(x, y)).second) {
                resultat.anneau.push_back(tuile(x, y));
            }
        }
    }
    return resultat;
}
