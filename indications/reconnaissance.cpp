#include "indications/reconnaissance.h"

#include "indications/lectures.h"
#include "track/membres.h"
#include "track/nombre.h"

#include <algorithm>

namespace {

// The stretches of the text that no point's record holds, but the text between two points of
// one segment.
std::vector<TEtendue> etenduesHorsPoints(const TPoints& points, const TTrace& autour) {
    std::vector<TEtendue> etendues = {{0, points[0].debut()}};
    std::size_t precedent = 0;
    for (const TGroupe& segment : autour.segments) {
        const std::size_t premier = segment.premier;
        if (premier > precedent && premier < points.size()) {
            etendues.push_back({points[premier - 1].fin(), points[premier].debut()});
            precedent = premier;
        }
    }
    etendues.push_back({points[points.size() - 1].fin(), autour.texte.size()});
    return etendues;
}

// Whether `position` stands between two points of one segment: there, the text is the point
// before's, which the outputs write with it, as it is.
bool entreDeuxPoints(const TPoints& points, const TMembres& segments, std::size_t position) {
    std::size_t apres = points.size();
    for (std::size_t bas = 0; bas < apres;) {
        const std::size_t milieu = bas + (apres - bas) / 2;
        if (points[milieu].debut() <= position) {
            bas = milieu + 1;
        } else {
            apres = milieu;
        }
    }
    return apres > 0 && apres < points.size() && !segments.commenceGroupe(apres);
}

// Without the instructions that stand within another list's (or that run into one): a comment
// block in a route point, a waypoint in a route's extensions. They go with the element that
// holds them, as its text; written otherwise on their own, their new texts would stand in
// that element's.
void sansEmboitees(std::vector<TListeIndications>& listes) {
    struct TZone {
        TEtendue etendue;
        std::size_t liste;
        std::optional<std::size_t> indication; // none: the list's container
    };
    std::vector<TZone> zones;
    for (std::size_t l = 0; l < listes.size(); ++l) {
        if (listes[l].conteneur) {
            zones.push_back({*listes[l].conteneur, l, std::nullopt});
        }
        for (std::size_t n = 0; n < listes[l].indications.size(); ++n) {
            zones.push_back({listes[l].indications[n].element, l, n});
        }
    }
    // Outer ones first: a container before the instructions that it holds.
    std::sort(zones.begin(), zones.end(), [](const TZone& a, const TZone& b) {
        return a.etendue.debut != b.etendue.debut ? a.etendue.debut < b.etendue.debut
                                                  : a.etendue.fin > b.etendue.fin;
    });
    std::vector<std::vector<bool>> retirees(listes.size());
    for (std::size_t l = 0; l < listes.size(); ++l) {
        retirees[l].resize(listes[l].indications.size());
    }
    std::vector<const TZone*> ouvertes;
    for (const TZone& zone : zones) {
        while (!ouvertes.empty() && ouvertes.back()->etendue.fin <= zone.etendue.debut) {
            ouvertes.pop_back();
        }
        // Its own list's container holds an instruction; anything else, none.
        const bool dansLaSienne = !ouvertes.empty() && ouvertes.back()->liste == zone.liste &&
                                  !ouvertes.back()->indication &&
                                  zone.etendue.fin <= ouvertes.back()->etendue.fin;
        if (!ouvertes.empty() && !dansLaSienne) {
            if (zone.indication) {
                retirees[zone.liste][*zone.indication] = true;
            } else {
                retirees[zone.liste].assign(retirees[zone.liste].size(), true);
            }
            continue;
        }
        ouvertes.push_back(&zone);
    }
    for (std::size_t l = 0; l < listes.size(); ++l) {
        std::vector<TIndication> gardees;
        for (std::size_t n = 0; n < listes[l].indications.size(); ++n) {
            if (!retirees[l][n]) {
                gardees.push_back(std::move(listes[l].indications[n]));
            }
        }
        listes[l].indications = std::move(gardees);
    }
}

} // namespace

std::optional<TLatLon> positionDe(std::string_view texte, const TElementLu& element) {
    const TOuvrantePoint ouvrante = litOuvrante(texte, element.debut);
    const std::optional<double> lat = litNombre(ouvrante.lat, 90);
    const std::optional<double> lon = litNombre(ouvrante.lon, 180);
    if (!lat || !lon) {
        return std::nullopt;
    }
    return TLatLon{*lat, *lon};
}

void ajouteChamp(std::vector<TChamp>& champs, TGenreChamp genre, std::string_view texte,
                 const TContenuLu& contenu, std::optional<std::size_t> n) {
    if (n) {
        champs.push_back({genre, valeurDe(texte, contenu.elements[*n])});
    }
}

std::vector<TListeIndications> indicationsDe(const TListePoints& points, const TTrace& autour) {
    if (points.points.empty()) {
        return {};
    }
    TListeIndications locus{.forme = TForme::locus};
    TListeIndications symboles{.forme = TForme::symboles};
    std::vector<TListeIndications> listes;
    const TMembres segments(autour.segments, points.points.size());
    for (const TWaypoint& waypoint : autour.waypoints) {
        if (!entreDeuxPoints(points.points, segments, waypoint.debut)) {
            litWaypoint(autour.texte, waypoint, locus, symboles);
        }
    }
    for (const TEtendue& etendue : etenduesHorsPoints(points.points, autour)) {
        const TContenuLu contenu = contenuDe(autour.texte, etendue);
        litRoutes(autour.texte, contenu, listes);
        litCommentaires(autour.texte, contenu, listes);
    }
    for (TListeIndications* waypoints : {&locus, &symboles}) {
        if (!waypoints->indications.empty()) {
            listes.push_back(std::move(*waypoints));
        }
    }
    sansEmboitees(listes);
    std::erase_if(listes, [](const TListeIndications& l) { return l.indications.empty(); });
    std::sort(listes.begin(), listes.end(),
              [](const TListeIndications& a, const TListeIndications& b) {
                  return a.indications.front().element.debut < b.indications.front().element.debut;
              });
    return listes;
}
