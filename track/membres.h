#pragma once

#include "track/commun.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The members of each group: a group's run through the next group's first member.
class TMembres {
public:
    TMembres(const std::vector<TGroupe>& groupes, std::size_t membres)
        : groupes_(groupes), membres_(membres) {}

    [[nodiscard]] std::size_t premier(std::size_t g) const { return groupes_[g].premier; }
    [[nodiscard]] std::size_t fin(std::size_t g) const {
        return g + 1 < groupes_.size() ? groupes_[g + 1].premier : membres_;
    }
    [[nodiscard]] bool vide(std::size_t g) const { return premier(g) == fin(g); }
    // The group that holds member `i`: the last whose first member is at or before it (the
    // empty groups before it share its first member).
    [[nodiscard]] std::size_t groupeDe(std::size_t i) const {
        const auto apres = std::upper_bound(
            groupes_.begin(), groupes_.end(), i,
            [](std::size_t membre, const TGroupe& groupe) { return membre < groupe.premier; });
        return static_cast<std::size_t>(apres - groupes_.begin()) - 1;
    }
    // Whether member `i` begins a group (the groups follow one another without gaps).
    [[nodiscard]] bool commenceGroupe(std::size_t i) const {
        return std::binary_search(
            groupes_.begin(), groupes_.end(), TGroupe{0, 0, static_cast<std::uint32_t>(i)},
            [](const TGroupe& a, const TGroupe& b) { return a.premier < b.premier; });
    }

private:
    const std::vector<TGroupe>& groupes_;
    std::size_t membres_;
};
