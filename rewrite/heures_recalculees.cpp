#include "rewrite/heures_recalculees.h"

#include "parallele/lots.h"
#include "track/valeurs_point.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// From so many points on, a track's times are read by two threads, each one half.
constexpr std::size_t pointsPourDeuxFils = std::size_t{1} << 16;

// The lower middle value when the count is even: one of the input's own durations, with no
// finer fraction of a second than the input's times write.
TTemps mediane(std::vector<TTemps> durees) {
    if (durees.empty()) {
        return {};
    }
    const auto milieu = durees.begin() + static_cast<std::ptrdiff_t>((durees.size() - 1) / 2);
    std::nth_element(durees.begin(), milieu, durees.end());
    return *milieu;
}

// A sum of durations, kept while it stays within the years a value can write, so that it never
// overflows: past them it no longer matters.
struct TSomme {
    TTemps total;
    bool horsLimites = false;

    void ajoute(TTemps duree) {
        if (!horsLimites) {
            total = total + duree;
            horsLimites = total > dernierInstantEcrivable;
        }
    }
};

// The times of a run of points.
struct THeuresLues {
    std::optional<std::size_t> pointSansHeure; // its first point without exactly one readable time
    TTemps premiere;                           // its first point's time
    TTemps derniere;                           // its last point's
    TSomme pas;                                // the steps from each point to the next
};

// Reads the times of the points from `debut` to `fin`, keeps where each value stands in
// `valeurs[i]` and, with `durees`, the duration of each step in `durees[i - 1 - origine]`; stops
// at the first point without a readable time.
THeuresLues litHeures(const TPoints& points, std::size_t debut, std::size_t fin,
                      TPlaceCourte* valeurs, TTemps* durees, std::size_t origine) {
    THeuresLues lues;
    for (std::size_t i = debut; i < fin; ++i) {
        const TPoint point = points[i];
        const std::optional<std::string_view> valeur = valeurHeure(point);
        const std::optional<THeureXml> heure = valeur ? litHeureXml(*valeur) : std::nullopt;
        if (!heure) {
            lues.pointSansHeure = i;
            return lues;
        }
        valeurs[i] = placeCourte(points.texte(), point.debut(), *valeur);
        if (i == debut) {
            lues.premiere = heure->instant;
        } else {
            const TTemps duree = ecart(lues.derniere, heure->instant);
            lues.pas.ajoute(duree);
            if (durees != nullptr) {
                durees[i - 1 - origine] = duree;
            }
        }
        lues.derniere = heure->instant;
    }
    return lues;
}

} // namespace

std::string_view valeurPlacee(const TPoint& point, TPlaceCourte place) {
    return place.distance == TEmplacementPoint::loin
               ? *valeurHeure(point)
               : point.texte().substr(point.debut() + place.distance, place.taille);
}

TBilanHeures bilanHeures(const TPoints& points, bool avecPasAjoute, TPlagePoints plage) {
    const TPlagePoints ecrits = plage.dans(points.size());
    const std::size_t debut = ecrits.debut;
    const std::size_t fin = ecrits.fin;
    const std::size_t nombre = fin - debut;
    TBilanHeures bilan;
    bilan.valeurs.resize(points.size());
    std::vector<TTemps> durees(avecPasAjoute && nombre > 1 ? nombre - 1 : 0);
    TTemps* const places = durees.empty() ? nullptr : durees.data();
    // Every point's time is read before anything is written: on a long track, in two halves
    // at once.
    const std::size_t milieu = nombre >= pointsPourDeuxFils ? debut + nombre / 2 : fin;
    std::array<THeuresLues, 2> moities;
    const std::array<TEtapeLot, 1> lecture = {
        {{TTour::libre, [&](std::size_t n, std::size_t) {
              moities[n] = litHeures(points, n == 0 ? debut : milieu, n == 0 ? milieu : fin,
                                     bilan.valeurs.data(), places, debut);
              return TSuite::poursuivre;
          }}}};
    (void)faisLots(milieu < fin ? 2 : 1, 2, lecture);
    const THeuresLues& avant = moities[0];
    const THeuresLues& apres = moities[1];
    bilan.pointSansHeure = avant.pointSansHeure ? avant.pointSansHeure : apres.pointSansHeure;
    if (bilan.pointSansHeure) {
        bilan.valeurs = {};
        return bilan;
    }
    bilan.premiere = avant.premiere;
    TSomme pas = avant.pas;
    if (milieu < fin) {
        const TTemps pont = ecart(avant.derniere, apres.premiere);
        if (places != nullptr) {
            places[milieu - 1 - debut] = pont;
        }
        pas.ajoute(pont);
        pas.ajoute(apres.pas.total);
        pas.horsLimites = pas.horsLimites || apres.pas.horsLimites;
    }
    bilan.pasAjoute = mediane(std::move(durees));
    const TTemps derniere = bilan.premiere + pas.total + bilan.pasAjoute;
    bilan.horsLimites = pas.horsLimites || bilan.premiere < premierInstantEcrivable ||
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
