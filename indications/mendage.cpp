#include "indications/mendage.h"

#include "indications/placement.h"
#include "indications/reconnaissance.h"
#include "indications/texte_indication.h"
#include "track/nombre.h"
#include "track/traces_points.h"

#include <algorithm>
#include <tuple>

namespace {

std::string_view vue(std::string_view texte, TEtendue etendue) {
    return texte.substr(etendue.debut, etendue.fin - etendue.debut);
}

bool bout(TVirage virage) {
    return virage == TVirage::depart || virage == TVirage::arrivee;
}

// Where an instruction goes among those of its rank: the start mark first, the end mark last.
int ordreAuRang(TVirage virage) {
    return virage == TVirage::depart ? -1 : (virage == TVirage::arrivee ? 1 : 0);
}

// One instruction as the output writes it.
struct TEcrite {
    std::size_t n; // its rank in its list
    std::size_t indexEcrit;
    int ordre; // among those of its index
    TValeursEcrites valeurs;
};

// The time that the instruction gives to the next one, when it gives one.
std::optional<double> tempsDe(std::string_view texte, const TIndication& indication) {
    for (const TChamp& champ : indication.champs) {
        if (champ.genre == TGenreChamp::temps) {
            return litNombre(
                texte.substr(champ.valeur.debut, champ.valeur.fin - champ.valeur.debut), 1e12);
        }
    }
    return std::nullopt;
}

// The ride that the output writes and the file's own, measured once for all the lists.
struct TMesures {
    std::vector<TMorceau> ecrits;
    TSerieProfil serieEcrite;
    TSerieProfil serieLue;
};

class TMendageListe {
public:
    TMendageListe(const TListeIndications& liste,
                  const std::vector<std::optional<std::size_t>>& places, const TOrdreSortie& ordre,
                  const TListePoints& points, const TMesures& mesures, TIndicationsMendees& mendees)
        : liste_(liste), places_(places), ordre_(ordre), points_(points.points),
          texte_(points.points.texte()), mesures_(mesures), mendees_(mendees),
          retirees_(liste.indications.size()) {}

    void mende(const std::vector<TTracePoints>& traces) {
        std::vector<std::vector<std::size_t>> parTrace(traces.size());
        for (std::size_t n = 0; n < places_.size(); ++n) {
            if (places_[n]) {
                const auto t =
                    static_cast<std::size_t>(&traceDuPoint(traces, *places_[n]) - traces.data());
                parTrace[t].push_back(n);
            }
        }
        for (std::size_t t = 0; t < traces.size(); ++t) {
            if (!parTrace[t].empty()) {
                mendeTrace(traces[t].points, parTrace[t]);
            }
        }
        placeEcrites();
    }

private:
    // An instruction that the ride keeps, where it comes and what it says there.
    struct TSurLeParcours {
        std::size_t n;
        std::size_t rang;
        TVirage virage;
    };

    // The instructions `ns` of the track `plage`, as its ride writes them.
    void mendeTrace(TPlagePoints plage, const std::vector<std::size_t>& ns) {
        const TMetresTrace metres(mesures_.serieLue, plage);
        const TParcoursEcrit parcours(plage, ordre_, points_.size(), mesures_.ecrits,
                                      mesures_.serieEcrite);
        if (!parcours.recrit()) {
            for (const std::size_t n : ns) {
                TValeursEcrites valeurs;
                valeurs.index = parcours.indexEcrit(parcours.rang(*places_[n]));
                ecrites_.push_back({n, *valeurs.index, ordreAuRang(direction(n)), valeurs});
            }
            return;
        }
        std::vector<std::pair<std::size_t, std::optional<double>>> temps;
        temps.reserve(ns.size());
        for (const std::size_t n : ns) {
            temps.emplace_back(*places_[n], tempsDe(texte_, liste_.indications[n]));
        }
        const TAllures allures(std::move(temps), metres, plage);
        const std::vector<double> secondes =
            allures.connues() ? parcours.secondes(allures) : std::vector<double>();
        const std::vector<TSurLeParcours> gardees = surLeParcours(parcours, ns);
        for (std::size_t j = 0; j < gardees.size(); ++j) {
            const std::size_t suivant =
                j + 1 < gardees.size() ? gardees[j + 1].rang : parcours.dernierRang();
            ecrit(gardees[j], suivant, parcours, secondes);
        }
    }

    // The instructions that the ride keeps, in its order: on a ride the other way, the turns
    // for that way, a roundabout's exits left out.
    std::vector<TSurLeParcours> surLeParcours(const TParcoursEcrit& parcours,
                                              const std::vector<std::size_t>& ns) {
        std::vector<TSurLeParcours> gardees;
        for (const std::size_t n : ns) {
            if (parcours.inverse() && rondPoint(direction(n))) {
                retire(n);
                ++mendees_.compte.rondsPoints;
                continue;
            }
            const TVirage virage = parcours.inverse() ? virageInverse(direction(n)) : direction(n);
            const std::size_t rang = virage == TVirage::depart    ? 0
                                     : virage == TVirage::arrivee ? parcours.dernierRang()
                                                                  : parcours.rang(*places_[n]);
            gardees.push_back({n, rang, virage});
        }
        std::stable_sort(gardees.begin(), gardees.end(),
                         [](const TSurLeParcours& a, const TSurLeParcours& b) {
                             return std::pair(a.rang, ordreAuRang(a.virage)) <
                                    std::pair(b.rang, ordreAuRang(b.virage));
                         });
        return gardees;
    }

    // What the instruction says on the ride, the next one (or the ride's end) at `suivant`;
    // `secondes` along the ride to each record, when the route tells its times.
    void ecrit(const TSurLeParcours& gardee, std::size_t suivant, const TParcoursEcrit& parcours,
               const std::vector<double>& secondes) {
        TValeursEcrites valeurs;
        valeurs.inverse = parcours.inverse();
        valeurs.index = parcours.indexEcrit(gardee.rang);
        valeurs.metres = parcours.metres(suivant) - parcours.metres(gardee.rang);
        if (!secondes.empty()) {
            valeurs.secondes = secondes[suivant] - secondes[gardee.rang];
        }
        // A mark of the ride's ends goes to the point that begins or ends it.
        if (const std::size_t point = parcours.point(gardee.rang);
            bout(gardee.virage) && point != *places_[gardee.n]) {
            valeurs.position = {points_[point].lat(), points_[point].lon()};
        }
        ecrites_.push_back({gardee.n, *valeurs.index, ordreAuRang(gardee.virage), valeurs});
        if (!bout(gardee.virage)) {
            ++(parcours.inverse() ? mendees_.compte.retournees : mendees_.compte.recalculees);
        }
    }

    // The instructions written take the places of the list's instructions that stay, in the
    // order of the output.
    void placeEcrites() {
        std::vector<std::size_t> places;
        for (std::size_t n = 0; n < places_.size(); ++n) {
            if (places_[n] && !retirees_[n]) {
                places.push_back(n);
            }
        }
        std::stable_sort(ecrites_.begin(), ecrites_.end(), [](const TEcrite& a, const TEcrite& b) {
            return std::tie(a.indexEcrit, a.ordre) < std::tie(b.indexEcrit, b.ordre);
        });
        for (std::size_t j = 0; j < places.size() && j < ecrites_.size(); ++j) {
            const TEtendue place = liste_.indications[places[j]].element;
            std::string ecrit =
                texteEcrit(texte_, liste_.indications[ecrites_[j].n], ecrites_[j].valeurs);
            if (const std::string_view ancien = vue(texte_, place); ecrit != ancien) {
                mendees_.retouches.push_back({ancien, std::move(ecrit), enLignes()});
            }
        }
    }

    [[nodiscard]] TVirage direction(std::size_t n) const {
        return liste_.indications[n].direction.virage;
    }
    [[nodiscard]] bool enLignes() const { return liste_.forme != TForme::commentaire; }
    void retire(std::size_t n) {
        const TEtendue retrait = liste_.indications[n].retrait;
        mendees_.retouches.push_back({vue(texte_, retrait), {}, enLignes()});
        retirees_[n] = true;
    }

    const TListeIndications& liste_;
    const std::vector<std::optional<std::size_t>>& places_;
    const TOrdreSortie& ordre_;
    const TPoints& points_;
    std::string_view texte_;
    const TMesures& mesures_;
    TIndicationsMendees& mendees_;
    std::vector<TEcrite> ecrites_;
    std::vector<bool> retirees_; // a bit an instruction of the list: left out
};

// The list's instructions that stand on a ride left out: the element that holds them whole when
// it holds no other.
void supprime(std::string_view texte, const TListeIndications& liste,
              const std::vector<std::optional<std::size_t>>& places, TIndicationsMendees& mendees) {
    const bool toutes =
        std::all_of(places.begin(), places.end(),
                    [](const std::optional<std::size_t>& p) { return p.has_value(); });
    if (toutes && liste.conteneur) {
        mendees.retouches.push_back({vue(texte, *liste.conteneur), {}});
    }
    for (std::size_t n = 0; n < liste.indications.size(); ++n) {
        const TIndication& indication = liste.indications[n];
        if (!places[n]) {
            continue;
        }
        if (!toutes || !liste.conteneur) {
            mendees.retouches.push_back(
                {vue(texte, indication.retrait), {}, liste.forme != TForme::commentaire});
        }
        mendees.compte.supprimees += bout(indication.direction.virage) ? 0 : 1;
    }
}

} // namespace

TIndicationsMendees mendeIndications(TIndications choix, const TOrdreSortie& ordre,
                                     const TListePoints& liste, const TTrace& autour) {
    if (choix == TIndications::garder || liste.points.empty()) {
        return {};
    }
    const std::vector<TListeIndications> listes = indicationsDe(liste, autour);
    if (listes.empty()) {
        return {};
    }
    TIndicationsMendees mendees;
    const TGeometrie geometrie(liste.points);
    const std::vector<TPlagePoints> segments = segmentsDuFichier(autour, liste.points.size());
    std::vector<TMorceau> ecrits = parcours(segments, ordre);
    TSerieProfil serieEcrite = serieProfil(liste.points, geometrie, ecrits);
    const TMesures mesures{
        .ecrits = std::move(ecrits),
        .serieEcrite = std::move(serieEcrite),
        .serieLue =
            serieProfil(liste.points, geometrie, parcours(segments, {.action = TAction::lecture}))};
    const std::vector<std::vector<std::optional<std::size_t>>> places =
        placeIndications(listes, liste.points);
    const std::vector<TTracePoints> traces = tracesAvecPoints(autour, liste.points.size());
    for (std::size_t l = 0; l < listes.size(); ++l) {
        if (choix == TIndications::supprimer) {
            supprime(liste.points.texte(), listes[l], places[l], mendees);
        } else {
            TMendageListe(listes[l], places[l], ordre, liste, mesures, mendees).mende(traces);
        }
    }
    std::sort(
        mendees.retouches.begin(), mendees.retouches.end(),
        [](const TRetouche& a, const TRetouche& b) { return a.ancien.data() < b.ancien.data(); });
    return mendees;
}
