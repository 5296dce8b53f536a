#include "geometrie/grille.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cells along the longer side of the box: enough that a cell holds a few hundred points of a
// million-point track, few enough that the table of cells stays small.
constexpr std::size_t cellesParCote = 256;

} // namespace

TGrille::TGrille(std::span<const TPointEntier> positions) {
    double maxX = -1;
    double maxY = -1;
    minX_ = std::numeric_limits<double>::max();
    minY_ = std::numeric_limits<double>::max();
    std::size_t positionnes = 0;
    for (const TPointEntier position : positions) {
        if (position == sansPosition) {
            continue;
        }
        ++positionnes;
        minX_ = std::min(minX_, static_cast<double>(position.x));
        minY_ = std::min(minY_, static_cast<double>(position.y));
        maxX = std::max(maxX, static_cast<double>(position.x));
        maxY = std::max(maxY, static_cast<double>(position.y));
    }
    if (positionnes == 0) {
        return;
    }
    cote_ = std::max(1.0, std::ceil(std::max(maxX - minX_, maxY - minY_) / cellesParCote));
    colonnes_ = static_cast<std::size_t>((maxX - minX_) / cote_) + 1;
    lignes_ = static_cast<std::size_t>((maxY - minY_) / cote_) + 1;
    // A counting sort by cell keeps the file order within each cell.
    debuts_.assign(colonnes_ * lignes_ + 1, 0);
    const auto cellule = [this](TPointEntier position) {
        return ligne(position.y) * colonnes_ + colonne(position.x);
    };
    for (const TPointEntier position : positions) {
        if (position != sansPosition) {
            ++debuts_[cellule(position) + 1];
        }
    }
    for (std::size_t i = 1; i < debuts_.size(); ++i) {
        debuts_[i] += debuts_[i - 1];
    }
    indices_.resize(positionnes);
    std::vector<std::uint32_t> suivants(debuts_.begin(), debuts_.end() - 1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] != sansPosition) {
            indices_[suivants[cellule(positions[i])]++] = static_cast<std::uint32_t>(i);
        }
    }
}

std::size_t TGrille::colonne(double x) const {
    return static_cast<std::size_t>(
        std::clamp((x - minX_) / cote_, 0.0, static_cast<double>(colonnes_ - 1)));
}

std::size_t TGrille::ligne(double y) const {
    return static_cast<std::size_t>(
        std::clamp((y - minY_) / cote_, 0.0, static_cast<double>(lignes_ - 1)));
}

std::optional<std::uint32_t> TGrille::plusProcheSurPlan(std::span<const TPointEntier> positions,
                                                        double x, double y, double rayon) const {
    if (indices_.empty()) {
        return std::nullopt;
    }
    // Rings of cells around the cell of the place brought into the box: every cell of ring r
    // lies at least (r - 1) cells away from that place, and no nearer to the place itself.
    const auto c0 = static_cast<std::ptrdiff_t>(colonne(x));
    const auto l0 = static_cast<std::ptrdiff_t>(ligne(y));
    const double rayonCarre = rayon * rayon;
    std::optional<std::uint32_t> meilleur;
    double meilleurCarre = std::numeric_limits<double>::infinity();
    const auto examine = [&](std::ptrdiff_t c, std::ptrdiff_t l) {
        if (c < 0 || l < 0 || c >= static_cast<std::ptrdiff_t>(colonnes_) ||
            l >= static_cast<std::ptrdiff_t>(lignes_)) {
            return;
        }
        const std::size_t cellule =
            static_cast<std::size_t>(l) * colonnes_ + static_cast<std::size_t>(c);
        for (std::uint32_t k = debuts_[cellule]; k < debuts_[cellule + 1]; ++k) {
            const std::uint32_t i = indices_[k];
            const double dx = static_cast<double>(positions[i].x) - x;
            const double dy = static_cast<double>(positions[i].y) - y;
            const double carre = dx * dx + dy * dy;
            if (carre < meilleurCarre || (carre == meilleurCarre && i < *meilleur)) {
                meilleurCarre = carre;
                meilleur = i;
            }
        }
    };
    const auto anneaux = static_cast<std::ptrdiff_t>(std::max(colonnes_, lignes_));
    for (std::ptrdiff_t r = 0; r <= anneaux; ++r) {
        const double proche = std::max(0.0, static_cast<double>(r - 1)) * cote_;
        if (proche * proche > std::min(meilleurCarre, rayonCarre)) {
            break;
        }
        for (std::ptrdiff_t d = -r; d <= r; ++d) {
            examine(c0 + d, l0 - r);
            if (r > 0) {
                examine(c0 + d, l0 + r);
            }
        }
        for (std::ptrdiff_t d = -r + 1; d < r; ++d) {
            examine(c0 - r, l0 + d);
            examine(c0 + r, l0 + d);
        }
    }
    if (meilleurCarre > rayonCarre) {
        return std::nullopt;
    }
    return meilleur;
}
