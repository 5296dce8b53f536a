#include "indications/lectures.h"

#include <algorithm>

namespace {

// The turn that a waypoint's <sym>, <type> or <name> names, when it names one.
std::optional<TDirection> motDe(std::string_view texte, const TContenuLu& contenu,
                                std::optional<std::size_t> n) {
    return n ? directionDuMot(texteDe(texte, contenu.elements[*n])) : std::nullopt;
}

} // namespace

void litWaypoints(std::string_view texte, const TContenuLu& contenu, TListeIndications& locus,
                  TListeIndications& symboles) {
    for (std::size_t n = 0; n < contenu.elements.size(); ++n) {
        const TElementLu& waypoint = contenu.elements[n];
        if (waypoint.local != "wpt" || waypoint.finOuvrante == waypoint.fin) {
            continue;
        }
        const std::optional<std::size_t> action = descendant(contenu, n, "rtePointAction");
        const std::optional<TDirection> parAction =
            action ? directionLocus(texteDe(texte, contenu.elements[*action])) : std::nullopt;
        const std::optional<std::size_t> nom = enfant(contenu, n, "name");
        const std::optional<std::size_t> sym = enfant(contenu, n, "sym");
        const std::optional<std::size_t> type = enfant(contenu, n, "type");
        const std::optional<TDirection> parSym = motDe(texte, contenu, sym);
        const std::optional<TDirection> parType = motDe(texte, contenu, type);
        // The ride's ends are no turn that a waypoint stands for.
        const auto virage = [](const std::optional<TDirection>& direction) {
            return direction && direction->virage != TVirage::depart &&
                   direction->virage != TVirage::arrivee;
        };
        std::optional<TDirection> direction = parAction;
        if (!direction) {
            direction = virage(parSym) ? parSym : (virage(parType) ? parType : std::nullopt);
        }
        if (!direction) {
            continue;
        }
        TIndication indication{.element = {waypoint.debut, waypoint.fin},
                               .retrait = {waypoint.debut, waypoint.fin},
                               .direction = *direction,
                               .position = positionDe(texte, waypoint)};
        std::vector<TChamp>& champs = indication.champs;
        if (virage(motDe(texte, contenu, nom))) {
            ajouteChamp(champs, TGenreChamp::nom, texte, contenu, nom);
        }
        if (virage(parSym)) {
            ajouteChamp(champs, TGenreChamp::symbole, texte, contenu, sym);
        }
        if (virage(parType)) {
            ajouteChamp(champs, TGenreChamp::symbole, texte, contenu, type);
        }
        if (parAction) {
            ajouteChamp(champs, TGenreChamp::locus, texte, contenu, action);
            ajouteChamp(champs, TGenreChamp::distance, texte, contenu,
                        descendant(contenu, n, "rteDistance"));
            ajouteChamp(champs, TGenreChamp::temps, texte, contenu,
                        descendant(contenu, n, "rteTime"));
            ajouteChamp(champs, TGenreChamp::vitesse, texte, contenu,
                        descendant(contenu, n, "rteSpeed"));
        }
        std::sort(champs.begin(), champs.end(),
                  [](const TChamp& a, const TChamp& b) { return a.valeur.debut < b.valeur.debut; });
        (parAction ? locus : symboles).indications.push_back(std::move(indication));
    }
}
