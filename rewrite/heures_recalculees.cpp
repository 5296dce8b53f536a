#include "rewrite/heures_recalculees.h"

#include "track/valeurs_point.h"

#include <algorithm>
#include <vector>

namespace {

// The lower middle value when the count is even: one of the input's own durations, so that it
// adds no fraction of a second that the values cannot write.
TTemps mediane(std::vector<TTemps> durees) {
    if (durees.empty()) {
        return {};
    }
    const auto milieu = durees.begin() + static_cast<std::ptrdiff_t>((durees.size() - 1) / 2);
    std::nth_element(durees.begin(), milieu, durees.end());
    return *milieu;
}

} // namespace

TBilanHeures bilanHeures(const TPoints& points, bool avecPasAjoute) {
    TBilanHeures bilan;
    std::vector<TTemps> durees;
    if (avecPasAjoute) {
        durees.reserve(points.size());
    }
    bilan.valeurs.reserve(points.size());
    const char* const debutTexte = points.texte().data();
    // Summed while it stays within the years a value can write, so that it never overflows.
    TTemps total;
    std::optional<TTemps> precedente;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<std::string_view> valeur = valeurHeure(points[i]);
        const std::optional<THeureXml> heure = valeur ? litHeureXml(*valeur) : std::nullopt;
        if (!heure) {
            bilan.pointSansHeure = i;
            bilan.valeurs = {};
            return bilan;
        }
        bilan.valeurs.push_back({static_cast<std::uint32_t>(valeur->data() - debutTexte),
                                 static_cast<std::uint32_t>(valeur->size())});
        if (precedente) {
            const TTemps duree = ecart(*precedente, heure->instant);
            if (!bilan.horsLimites) {
                total = total + duree;
                bilan.horsLimites = total > dernierInstantEcrivable;
            }
            if (avecPasAjoute) {
                durees.push_back(duree);
            }
        } else {
            bilan.premiere = heure->instant;
        }
        precedente = heure->instant;
    }
    bilan.pasAjoute = mediane(std::move(durees));
    const TTemps derniere = bilan.premiere + total + bilan.pasAjoute;
    bilan.horsLimites = bilan.horsLimites || bilan.premiere < premierInstantEcrivable ||
                        derniere > dernierInstantEcrivable;
    return bilan;
}

TTemps TNouvellesHeures::suivante(std::size_t index, TTemps lue) {
    if (indexPrecedent_) {
        const bool voisins = index + 1 == *indexPrecedent_ || *indexPrecedent_ + 1 == index;
        courante_ = courante_ + (voisins ? ecart(luePrecedente_, lue) : pasAjoute_);
    }
    indexPrecedent_ = index;
    luePrecedente_ = lue;
    return courante_;
}
