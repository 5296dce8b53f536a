#include "geometrie/chiffres.h"
#include "langue/traduction.h"

#include "geometrie/texte_distance.h"
#include "geometrie/texte_nombre.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::string metres(double valeur) {
    return texteNombre(valeur) + " m";
}

} // namespace

void TSuiviDenivele::ajoute(float altitude) {
    // A NaN compares false both ways: it is left out.
    if (std::isnan(reference_)) {
        reference_ = altitude;
    } else if (altitude > reference_ + bandeMorte) {
        denivele_.montee += altitude - reference_;
        reference_ = altitude;
    } else if (altitude < reference_ - bandeMorte) {
        denivele_.descente += reference_ - altitude;
        reference_ = altitude;
    }
}

TChiffres chiffres(const TSerieProfil& serie) {
    TChiffres resultat;
    if (serie.points.empty()) {
        return resultat;
    }
    resultat.distance = serie.points.back().distance;
    TChiffres::TAltitudes valeurs{.denivele = {},
                                  .min = std::numeric_limits<double>::max(),
                                  .max = std::numeric_limits<double>::lowest(),
                                  .autreSens = {}};
    TSuiviDenivele aller;
    TSuiviDenivele retour;
    bool altitude = false;
    for (std::size_t m = 0; m < serie.morceaux.size(); ++m) {
        if (serie.morceaux[m].lien == TLien::trou) {
            aller.coupe();
        }
        for (std::size_t p = serie.morceaux[m].place; p < serie.finMorceau(m); ++p) {
            const float a = serie.points[p].altitude;
            aller.ajoute(a);
            if (!std::isnan(a)) {
                altitude = true;
                valeurs.min = std::min<double>(valeurs.min, a);
                valeurs.max = std::max<double>(valeurs.max, a);
            }
        }
    }
    for (std::size_t m = serie.morceaux.size(); m-- > 0;) {
        for (std::size_t p = serie.finMorceau(m); p-- > serie.morceaux[m].place;) {
            retour.ajoute(serie.points[p].altitude);
        }
        if (serie.morceaux[m].lien == TLien::trou) {
            retour.coupe();
        }
    }
    if (altitude) {
        valeurs.denivele = aller.denivele();
        valeurs.autreSens = retour.denivele();
        resultat.altitudes = valeurs;
    }
    return resultat;
}

std::vector<std::string> lignesChiffres(const TChiffres& chiffres) {
    std::vector<std::string> lignes = {
        formate(traduit("Distance\u00A0: %s"), {texteDistance(chiffres.distance)})};
    if (const auto& a = chiffres.altitudes) {
        lignes.push_back(formate(traduit("D+\u00A0: %s"), {metres(a->denivele.montee)}));
        lignes.push_back(formate(traduit("D\u2212\u00A0: %s"), {metres(a->denivele.descente)}));
        lignes.push_back(
            formate(traduit("Altitude\u00A0: %s à %s"), {texteNombre(a->min), metres(a->max)}));
    }
    return lignes;
}

std::optional<std::string> ligneAutreSens(const TChiffres& chiffres) {
    const auto& a = chiffres.altitudes;
    // As the figures show them, in whole metres.
    const auto ecart = [](double x, double y) { return std::abs(std::lround(x) - std::lround(y)); };
    if (!a || (ecart(a->autreSens.montee, a->denivele.montee) < bandeMorte &&
               ecart(a->autreSens.descente, a->denivele.descente) < bandeMorte)) {
        return std::nullopt;
    }
    return formate(traduit("Dans l'autre sens\u00A0: D+ %s \u2014 D\u2212 %s"),
                   {metres(a->autreSens.montee), metres(a->autreSens.descente)});
}
