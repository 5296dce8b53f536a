#include "indications/lectures.h"

#include "track/commun.h"
#include "track/nombre.h"

#include <algorithm>

namespace {

// What OsmAnd keeps in a route point's extensions.
struct TExtensionsRoute {
    std::optional<std::size_t> virage;
    std::optional<std::size_t> angle;
    std::optional<std::size_t> index;
    std::optional<std::size_t> temps;
};

TExtensionsRoute extensionsDe(const TContenuLu& contenu, std::size_t point) {
    const std::optional<std::size_t> extensions = enfant(contenu, point, "extensions");
    if (!extensions) {
        return {};
    }
    return {descendant(contenu, *extensions, "turn"),
            descendant(contenu, *extensions, "turn-angle"),
            descendant(contenu, *extensions, "offset"), descendant(contenu, *extensions, "time")};
}

// The route's points, in file order.
std::vector<std::size_t> pointsDe(const TContenuLu& contenu, std::size_t route) {
    std::vector<std::size_t> points;
    for (std::size_t j = route + 1;
         j < contenu.elements.size() && contenu.elements[j].debut < contenu.elements[route].fin;
         ++j) {
        if (contenu.elements[j].local == "rtept" &&
            contenu.elements[j].profondeur == contenu.elements[route].profondeur + 1) {
            points.push_back(j);
        }
    }
    return points;
}

// The fields of the point's coordinates, which a mark of the ride's ends rewrites when it moves.
void ajouteCoordonnees(std::vector<TChamp>& champs, std::string_view texte,
                       const TElementLu& point) {
    const TOuvrantePoint ouvrante = litOuvrante(texte, point.debut);
    for (const auto& [genre, valeur] : {std::pair{TGenreChamp::latitude, ouvrante.lat},
                                        std::pair{TGenreChamp::longitude, ouvrante.lon}}) {
        if (valeur.data() != nullptr) {
            const auto debut = static_cast<std::size_t>(valeur.data() - texte.data());
            champs.push_back({genre, {debut, debut + valeur.size()}});
        }
    }
}

} // namespace

void litRoutes(std::string_view texte, const TContenuLu& contenu,
               std::vector<TListeIndications>& listes) {
    for (std::size_t route = 0; route < contenu.elements.size(); ++route) {
        if (contenu.elements[route].local != "rte") {
            continue;
        }
        const std::vector<std::size_t> points = pointsDe(contenu, route);
        const bool osmand = std::any_of(points.begin(), points.end(), [&](std::size_t p) {
            const TExtensionsRoute extensions = extensionsDe(contenu, p);
            return extensions.virage || extensions.index;
        });
        if (!osmand) {
            continue;
        }
        TListeIndications liste{
            .forme = TForme::route,
            .conteneur = TEtendue{contenu.elements[route].debut, contenu.elements[route].fin}};
        for (const std::size_t p : points) {
            const TElementLu& point = contenu.elements[p];
            const TExtensionsRoute extensions = extensionsDe(contenu, p);
            const std::optional<std::size_t> description = enfant(contenu, p, "desc");
            const std::optional<TDirection> parDescription =
                description ? directionDuMot(texteDe(texte, contenu.elements[*description]))
                            : std::nullopt;
            std::optional<TDirection> direction;
            if (extensions.virage) {
                direction = directionDuCode(texteDe(texte, contenu.elements[*extensions.virage]))
                                .value_or(TDirection{TVirage::autre});
            } else if (parDescription && (parDescription->virage == TVirage::depart ||
                                          parDescription->virage == TVirage::arrivee)) {
                direction = parDescription;
            }
            if (!direction) {
                continue;
            }
            TIndication indication{.element = {point.debut, point.fin},
                                   .retrait = {point.debut, point.fin},
                                   .direction = *direction,
                                   .position = positionDe(texte, point)};
            if (extensions.index) {
                indication.index =
                    litEntierNaturel(texteDe(texte, contenu.elements[*extensions.index]));
            }
            std::vector<TChamp>& champs = indication.champs;
            ajouteCoordonnees(champs, texte, point);
            if (parDescription) {
                ajouteChamp(champs, TGenreChamp::nom, texte, contenu, description);
            }
            ajouteChamp(champs, TGenreChamp::code, texte, contenu, extensions.virage);
            ajouteChamp(champs, TGenreChamp::angle, texte, contenu, extensions.angle);
            ajouteChamp(champs, TGenreChamp::index, texte, contenu, extensions.index);
            ajouteChamp(champs, TGenreChamp::temps, texte, contenu, extensions.temps);
            std::sort(champs.begin(), champs.end(), [](const TChamp& a, const TChamp& b) {
                return a.valeur.debut < b.valeur.debut;
            });
            liste.indications.push_back(std::move(indication));
        }
        listes.push_back(std::move(liste));
    }
}
