#include "geometrie/chiffres.h"

#include "geometrie/texte_distance.h"
#include "geometrie/texte_nombre.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<TDenivele> denivele(std::span<const float> altitudes) {
    const auto premiere =
        std::find_if(altitudes.begin(), altitudes.end(), [](float a) { return !std::isnan(a); });
    if (premiere == altitudes.end()) {
        return std::nullopt;
    }
    TDenivele resultat;
    double reference = *premiere;
    for (auto a = premiere; a != altitudes.end(); ++a) {
        // A NaN compares false both ways: it is left out.
        if (*a > reference + bandeMorte) {
            resultat.montee += *a - reference;
            reference = *a;
        } else if (*a < reference - bandeMorte) {
            resultat.descente += reference - *a;
            reference = *a;
        }
    }
    return resultat;
}

TChiffres chiffres(const TGeometrie& geometrie, TPlagePoints plage) {
    const auto [debut, fin] = plage.dans(geometrie.taille());
    const std::span<const float> altitudes = geometrie.altitudes().subspan(debut, fin - debut);
    TChiffres resultat;
    if (const auto extremites = geometrie.extremitesPositionnees({debut, fin})) {
        resultat.distance = geometrie.distanceDepuisDebut(extremites->second) -
                            geometrie.distanceDepuisDebut(extremites->first);
    }
    if (const std::optional<TDenivele> d = denivele(altitudes)) {
        TChiffres::TAltitudes valeurs{.denivele = *d,
                                      .min = std::numeric_limits<double>::max(),
                                      .max = std::numeric_limits<double>::lowest()};
        for (const float a : altitudes) {
            if (!std::isnan(a)) {
                valeurs.min = std::min<double>(valeurs.min, a);
                valeurs.max = std::max<double>(valeurs.max, a);
            }
        }
        resultat.altitudes = valeurs;
    }
    return resultat;
}

std::vector<std::string> lignesChiffres(const TChiffres& chiffres) {
    std::vector<std::string> lignes = {"Distance\u00A0: " + texteDistance(chiffres.distance)};
    if (const auto& a = chiffres.altitudes) {
        lignes.push_back("D+\u00A0: " + texteNombre(a->denivele.montee) + " m");
        lignes.push_back("D\u2212\u00A0: " + texteNombre(a->denivele.descente) + " m");
        lignes.push_back("Altitude\u00A0: " + texteNombre(a->min) + " à " + texteNombre(a->max) +
                         " m");
    }
    return lignes;
}
