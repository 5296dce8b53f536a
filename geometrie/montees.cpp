#include "geometrie/montees.h"
#include "langue/traduction.h"

#include "geometrie/chiffres.h"
#include "geometrie/texte_distance.h"
#include "geometrie/texte_nombre.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The turns of the elevation along the places [debut, fin) of the series, each more than the
// dead band from the one before: lows and highs in turn, the first and the last included.
std::vector<std::size_t> tournants(const std::vector<TPointProfil>& points, std::size_t debut,
                                   std::size_t fin) {
    std::vector<std::size_t> resultat;
    const auto altitude = [&](std::size_t p) { return points[p].altitude; };
    int sens = 0; // +1 climbing, -1 descending, 0 not yet known
    std::size_t bas = debut;
    std::size_t haut = debut;
    for (std::size_t p = debut; p < fin; ++p) {
        const float a = altitude(p);
        if (sens >= 0 && a > altitude(haut)) {
            haut = p;
        }
        // A climb starts where it leaves a flat, and ends where it first reaches its top.
        if (sens <= 0 && a <= altitude(bas)) {
            bas = p;
        }
        if (sens == 0 && altitude(haut) - altitude(bas) > bandeMorte) {
            sens = haut > bas ? 1 : -1;
            resultat.push_back(sens > 0 ? bas : haut);
        } else if (sens > 0 && a < altitude(haut) - bandeMorte) {
            resultat.push_back(haut);
            sens = -1;
            bas = p;
        } else if (sens < 0 && a > altitude(bas) + bandeMorte) {
            resultat.push_back(bas);
            sens = 1;
            haut = p;
        }
    }
    if (sens != 0) {
        resultat.push_back(sens > 0 ? haut : bas);
    }
    return resultat;
}

// The climbs of one run without gap nor point without elevation.
void monteesDuRun(const TSerieProfil& serie, std::size_t debut, std::size_t fin,
                  std::vector<TMontee>& montees) {
    const std::vector<TPointProfil>& points = serie.points;
    const std::vector<std::size_t> t = tournants(points, debut, fin);
    std::optional<std::pair<std::size_t, std::size_t>> enCours;
    // The place in `t` of the top of the climb under way, and the lowest point since: a rise
    // that stays below that top is taken into the dip, whose depth and length are measured from
    // the top down to it. Should the climb end without going higher, the rises after its top
    // are read again on their own.
    std::size_t iSommet = 0;
    std::size_t creux = 0;
    const auto termine = [&] {
        const auto [bas, haut] = *enCours;
        const double gain = points[haut].altitude - points[bas].altitude;
        const double longueur = points[haut].distance - points[bas].distance;
        if (gain >= gainMinMontee && longueur >= longueurMinMontee) {
            montees.push_back({bas, haut, points[bas].distance, longueur, gain});
        }
        enCours.reset();
    };
    std::size_t i = 0;
    for (;;) {
        for (; i + 1 < t.size(); ++i) {
            const std::size_t bas = t[i];
            const std::size_t haut = t[i + 1];
            if (points[haut].altitude <= points[bas].altitude) {
                continue; // a descent
            }
            if (enCours) {
                const auto [debutMontee, sommet] = *enCours;
                if (creux == sommet || points[bas].altitude < points[creux].altitude) {
                    creux = bas;
                }
                const double gain = points[sommet].altitude - points[debutMontee].altitude;
                const double repli = points[sommet].altitude - points[creux].altitude;
                const bool replat =
                    repli <= std::max(2 * bandeMorte, gain / 4) &&
                    points[creux].distance - points[sommet].distance <= longueurMaxReplat;
                if (replat) {
                    if (points[haut].altitude > points[sommet].altitude) {
                        enCours->second = haut;
                        iSommet = i + 1;
                        creux = haut;
                    }
                    continue;
                }
                termine();
                if (i > iSommet + 1) {
                    i = iSommet; // the next turn is the first low after the top
                    continue;
                }
            }
            enCours = std::pair(bas, haut);
            iSommet = i + 1;
            creux = haut;
        }
        if (!enCours) {
            return;
        }
        termine();
        if (iSommet + 2 >= t.size()) {
            return; // no rise after its top
        }
        i = iSommet + 1;
    }
}

} // namespace

std::vector<TMontee> montees(const TSerieProfil& serie) {
    std::vector<TMontee> resultat;
    // The runs: between gaps of the ride and points without elevation.
    std::size_t prochainMorceau = 0;
    std::size_t debut = 0;
    const auto coupe = [&](std::size_t fin) {
        if (fin > debut) {
            monteesDuRun(serie, debut, fin, resultat);
        }
    };
    for (std::size_t p = 0; p < serie.points.size(); ++p) {
        if (prochainMorceau < serie.morceaux.size() && serie.morceaux[prochainMorceau].place == p) {
            if (serie.morceaux[prochainMorceau].lien == TLien::trou) {
                coupe(p);
                debut = p;
            }
            ++prochainMorceau;
        }
        if (std::isnan(serie.points[p].altitude)) {
            coupe(p);
            debut = p + 1;
        }
    }
    coupe(serie.points.size());
    return resultat;
}

std::string texteMontee(const TMontee& montee) {
    return formate(traduit("km %s\u00A0: %s à %s %% (+%s m)"),
                   {texteNombre(montee.distance / 1000, 1), texteDistance(montee.longueur),
                    texteNombre(montee.pente() * 100, 1), texteNombre(montee.gain)});
}
