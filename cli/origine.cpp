#include "cli/commandes.h"
#include "cli/option_heures.h"
#include "cli/option_indications.h"
#include "cli/resume.h"
#include "geometrie/boucle.h"
#include "geometrie/kilometres.h"
#include "geometrie/positions.h"
#include "geometrie/texte_distance.h"
#include "langue/traduction.h"
#include "rewrite/actions.h"
#include "track/lecture.h"
#include "track/nombre.h"
#include "track/ordre_points.h"
#include "track/traces_points.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

namespace {

// A position or a waypoint farther than this from every point is most often a typo in a
// coordinate or a waypoint of another ride: refused unless --loin says it is meant.
constexpr double ecartMaxPosition = 1000; // metres

struct TOptionsOrigine {
    std::string fichier;
    std::optional<std::string> nomPoint;
    std::optional<std::size_t> numero; // counted from 1
    std::optional<TLatLon> pres;
    std::string textePres; // the position as given, for the messages
    std::optional<std::string> waypoint;
    std::optional<double> km;
    bool loin = false;
    std::optional<THeures> heures;
    TIndications indications = TIndications::retourner;
    bool garderTime = false;
    bool garderBounds = false;
    bool inverser = false;
    TNomTrace nomTrace = TNomTrace::inchange;
    bool resume = false;
};

std::optional<std::size_t> nombrePositif(std::string_view texte) {
    std::size_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur == 0) {
        return std::nullopt;
    }
    return valeur;
}

// "LAT,LON" in degrees, with a dot as decimal separator.
std::optional<TLatLon> position(std::string_view texte) {
    const std::size_t virgule = texte.find(',');
    if (virgule == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> lat = litNombre(texte.substr(0, virgule), 90);
    const std::optional<double> lon = litNombre(texte.substr(virgule + 1), 180);
    if (!lat || !lon) {
        return std::nullopt;
    }
    return TLatLon{*lat, *lon};
}

// Kilometres with a dot as decimal separator: "25.5", "25".
std::optional<double> kilometres(std::string_view texte) {
    const std::optional<double> km = litNombre(texte, std::numeric_limits<double>::max());
    if (!km || *km < 0 || texte.find_first_of("eE+") != std::string_view::npos) {
        return std::nullopt;
    }
    return km;
}

// The options, or the exit status of a usage error.
std::variant<TOptionsOrigine, int> litOptions(const std::vector<std::string>& arguments) {
    TOptionsOrigine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool avecValeur = argument == "--point" || argument == "--index" ||
                                argument == "--pres" || argument == "--waypoint" ||
                                argument == "--km";
        if (avecValeur && i + 1 == arguments.size()) {
            return usage(formate(traduit("%s attend une valeur"), {argument}));
        }
        // No point has an empty label, and a waypoint without a name has none to give.
        if ((argument == "--point" || argument == "--waypoint") && arguments[i + 1].empty()) {
            return usage(formate(traduit("%s attend un nom"), {argument}));
        }
        if (argument == "--heures") {
            options.heures = i + 1 < arguments.size() ? choixHeures(arguments[++i]) : std::nullopt;
            if (!options.heures) {
                return usage(usageHeures());
            }
        } else if (argument == "--indications") {
            const std::optional<TIndications> choix =
                i + 1 < arguments.size() ? choixIndications(arguments[++i]) : std::nullopt;
            if (!choix) {
                return usage(usageIndications());
            }
            options.indications = *choix;
        } else if (argument == "--point") {
            options.nomPoint = arguments[++i];
        } else if (argument == "--index") {
            options.numero = nombrePositif(arguments[++i]);
            if (!options.numero) {
                return usage(traduit("--index attend un nombre entier à partir de 1"));
            }
        } else if (argument == "--pres") {
            options.textePres = arguments[++i];
            options.pres = position(options.textePres);
            if (!options.pres) {
                return usage(traduit("--pres attend LAT,LON en degrés, avec un point décimal "
                                     "(de -90 à 90, de -180 à 180)"));
            }
        } else if (argument == "--waypoint") {
            options.waypoint = arguments[++i];
        } else if (argument == "--km") {
            options.km = kilometres(arguments[++i]);
            if (!options.km) {
                return usage(
                    traduit("--km attend une distance en kilomètres, avec un point décimal "
                            "(--km 25.5)"));
            }
        } else if (argument == "--loin") {
            options.loin = true;
        } else if (argument == "--garder-time") {
            options.garderTime = true;
        } else if (argument == "--garder-bounds") {
            options.garderBounds = true;
        } else if (argument == "--inverser") {
            options.inverser = true;
        } else if (argument == "--nommer") {
            options.nomTrace = TNomTrace::ditLAction;
        } else if (argument == "--resume") {
            options.resume = true;
        } else if (argument.starts_with("--") || !options.fichier.empty()) {
            return usage(formate(traduit("argument inattendu\u00A0: %s"), {argument}));
        } else {
            options.fichier = argument;
        }
    }
    if (options.heures && options.garderTime) {
        return usage(traduit("--garder-time et --heures ne vont pas ensemble\u00A0: --garder-time "
                             "vaut --heures garder"));
    }
    const int choix = int{options.nomPoint.has_value()} + int{options.numero.has_value()} +
                      int{options.pres.has_value()} + int{options.waypoint.has_value()} +
                      int{options.km.has_value()};
    if (options.fichier.empty() || choix != 1) {
        return usage(traduit("origine attend un FICHIER et soit --point NOM, soit --index N, soit "
                             "--km KM, soit --pres LAT,LON, soit --waypoint NOM"));
    }
    if (options.loin && !options.pres && !options.waypoint) {
        return usage(traduit("--loin ne va qu'avec --pres ou --waypoint"));
    }
    return options;
}

// "point 12", and its name after it when it has one: "point 12 (Col du Lautaret)".
std::string designePoint(const TPoints& points, std::size_t index) {
    const std::string numero = std::to_string(index + 1);
    return points[index].nomme() ? formate(traduit("point %s (%s)"), {numero, points[index].nom()})
                                 : formate(traduit("point %s"), {numero});
}

// The point nearest to `cible`, or none once the console has said why: no point has a
// position, or `cible` is too far from the track without --loin (said of `sujet`).
std::optional<std::size_t> pointPres(const TOptionsOrigine& options, const TPoints& points,
                                     TLatLon cible, const std::string& sujet, TConsole& console) {
    const std::optional<TPointProche> proche = plusProcheParGrandCercle(points, cible);
    if (!proche) {
        console.erreur(traduit("Aucun point de la trace n'a de position"));
        return std::nullopt;
    }
    if (proche->distance > ecartMaxPosition && !options.loin) {
        console.erreur(
            formate(traduit("%s est à %s de la trace"), {sujet, texteDistance(proche->distance)}));
        return std::nullopt;
    }
    console.information(formate(traduit("%s, à %s"), {designePoint(points, proche->index),
                                                      texteDistance(proche->distance)}));
    return proche->index;
}

// The point nearest to `metres` along the file as read, only what is ridden counted, or none
// once the console has said why.
std::optional<std::size_t> pointAuKm(double metres, const TPoints& points, TConsole& console) {
    const TGeometrie geometrie(points);
    const std::vector<TPlagePoints> segments = segmentsDuFichier(*trace, points.size());
    const TSerieProfil lue =
        serieProfil(points, geometrie, parcours(segments, {.action = TAction::lecture}));
    const std::optional<std::size_t> index = pointALaDistance(lue, metres);
    if (!index) {
        console.erreur(geometrie.nombrePositionnes() == 0
                           ? traduit("Aucun point de la trace n'a de position")
                           : formate(traduit("La trace ne mesure que %s"),
                                     {texteDistance(longueurLeLong(lue))}));
        return std::nullopt;
    }
    console.information(formate(
        traduit("%s, %s"), {designePoint(points, *index), texteKm(*distanceLeLong(lue, *index))}));
    return index;
}

// The index of the chosen point, or none once the console has said why.
std::optional<std::size_t> pointChoisi(const TOptionsOrigine& options, const TPoints& points,
                                       TConsole& console) {
    if (options.numero) {
        if (*options.numero > points.size()) {
            console.erreur(points.size() == 1 ? traduit("La trace ne compte qu'un point")
                                              : formate(traduit("La trace ne compte que %s points"),
                                                        {std::to_string(points.size())}));
            return std::nullopt;
        }
        return *options.numero - 1;
    }
    if (options.pres) {
        return pointPres(options, points, *options.pres,
                         formate(traduit("Le point le plus proche de %s"), {options.textePres}),
                         console);
    }
    if (options.waypoint) {
        const std::vector<TWaypoint>& waypoints = trace->waypoints;
        const auto waypoint =
            std::find_if(waypoints.begin(), waypoints.end(),
                         [&](const TWaypoint& w) { return w.nom == *options.waypoint; });
        if (waypoint == waypoints.end()) {
            console.erreur(
                formate(traduit("Aucun waypoint ne porte le nom %s"), {*options.waypoint}));
            return std::nullopt;
        }
        return pointPres(options, points, {waypoint->lat, waypoint->lon},
                         formate(traduit("Le waypoint %s"), {waypoint->nom}), console);
    }
    if (options.km) {
        return pointAuKm(*options.km * 1000, points, console);
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (points[index].nom() == *options.nomPoint) {
            return index;
        }
    }
    console.erreur(formate(traduit("Aucun point ne porte le nom %s"), {*options.nomPoint}));
    return std::nullopt;
}

} // namespace

int commandeOrigine(const std::vector<std::string>& arguments, TConsole& console) {
    const auto lues = litOptions(arguments);
    if (const int* statut = std::get_if<int>(&lues)) {
        return *statut;
    }
    const auto& options = std::get<TOptionsOrigine>(lues);
    if (!lit(options.fichier, console, TNoteSegments::sans)) {
        return echec;
    }
    const TPoints& points = listePoints->points;
    const std::optional<std::size_t> index = pointChoisi(options, points, console);
    if (!index) {
        return echec;
    }
    const TEntreesChgOrg entrees{.nomFichier = options.fichier,
                                 .libelle = points[*index].nom(),
                                 .indexChoisi = static_cast<int>(*index),
                                 .heures = options.heures.value_or(
                                     options.garderTime ? THeures::garder : THeures::supprimer),
                                 .supprimeBounds = !options.garderBounds,
                                 .inverse = options.inverser,
                                 .nomTrace = options.nomTrace,
                                 .indications = options.indications};
    if (const std::optional<TMessage> refus = refusChangeOrigine(entrees, listePoints, trace)) {
        console.montre(*refus);
        return echec;
    }
    const TTracePoints boucle = traceDuPoint(tracesAvecPoints(*trace, points.size()), *index);
    ecritNoteSegments(console, boucle);
    // A script asked for this start: it is written, with the warning the window's question
    // gives.
    if (const std::optional<double> ecart = ecartBoucle(points, boucle.points);
        ecart && !estBoucle(*ecart)) {
        console.erreur(
            formate(traduit("Attention\u00A0: cette trace n'est pas une boucle (départ et arrivée "
                            "à %s)."),
                    {texteDistance(*ecart)}));
    }
    if (options.resume) {
        // The figures of the file that would be written; nothing is. It holds the loop's points,
        // the chosen one twice, and those of the other tracks as they are.
        std::size_t ecrits = points.size() - (boucle.points.fin - boucle.points.debut);
        for (const TParcours& run : ordreBoucle(boucle.points, *index, options.inverser)) {
            ecrits += run.nombre;
        }
        std::printf("%zu points\n", ecrits);
        ecritResume(*listePoints, *trace,
                    {.action = options.inverser ? TAction::origineInversee : TAction::origine,
                     .depart = *index,
                     .trace = boucle.points});
        return succes;
    }
    const TMessage message = changeOrigine(entrees, listePoints, trace);
    console.montre(message);
    return message.genre == TGenreMessage::erreur ? echec : succes;
}
