#include "indications/lectures.h"

#include <algorithm>

namespace {

// The turn that a waypoint's <sym>, <type> or <name> names, when it names one.
std::optional<TDirection> motDe(std::string_view texte, const TContenuLu& contenu,
                                std::optional<std::size_t> n) {
    return n ? directionDuMot(texteDe(texte, contenu.elements[*n])) : std::nullopt;
}

} // namespace

void litWaypoint(std::string_view texte, const TWaypoint& waypoint, TListeIndications& locus,
                 TListeIndications& symboles) {
    const TContenuLu contenu = contenuDe(texte, {waypoint.debut, waypoint.fin});
    // Its own element comes first; a lone tag holds nothing.
    constexpr std::size_t n = 0;
    if (contenu.elements.empty() || contenu.elements[n].finOuvrante == contenu.elements[n].fin) {
        return;
    }
    const TElementLu& element = contenu.elements[n];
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
        return;
    }
    TIndication indication{.element = {element.debut, element.fin},
                           .retrait = {element.debut, element.fin},
                           .direction = *direction,
                           .position = TLatLon{waypoint.lat, waypoint.lon}};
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
        ajouteChamp(champs, TGenreChamp::temps, texte, contenu, descendant(contenu, n, "rteTime"));
        ajouteChamp(champs, TGenreChamp::vitesse, texte, contenu,
                    descendant(contenu, n, "rteSpeed"));
    }
    std::sort(champs.begin(), champs.end(),
              [](const TChamp& a, const TChamp& b) { return a.valeur.debut < b.valeur.debut; });
    (parAction ? locus : symboles).indications.push_back(std::move(indication));
}
