#include "cli/commandes.h"
#include "cli/resume.h"
#include "cli/terminal.h"
#include "geometrie/geometrie_trace.h"
#include "langue/traduction.h"
#include "plateforme/console.h"
#include "track/lecture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One line a point: its number, label, latitude and longitude as written, and its distance from
// the first point in whole metres ("-" for a point without position).
void ecritDetails(const TListePoints& liste) {
    const TGeometrie geometrie(liste.points);
    for (std::size_t i = 0; i < liste.points.size(); ++i) {
        const TPoint& point = liste.points[i];
        const std::string distance =
            geometrie.positionne(i)
                ? std::to_string(std::lround(geometrie.distanceDepuisDebut(i))) + " m"
                : "-";
        ecrit(stdout, std::to_string(i + 1) + "\t" + echappe(point.nom()) + "\t" +
                          echappe(point.lat()) + "\t" + echappe(point.lon()) + "\t" + distance);
    }
}

} // namespace

int commandeLire(const std::vector<std::string>& arguments, TConsole& console) {
    std::vector<std::string> fichiers;
    bool details = false;
    bool resume = false;
    for (const std::string& argument : arguments) {
        if (argument == "--details") {
            details = true;
        } else if (argument == "--resume") {
            resume = true;
        } else if (argument.starts_with("--")) {
            return usage(formate(traduit("argument inattendu\u00A0: %s"), {argument}));
        } else {
            fichiers.push_back(argument);
        }
    }
    if (fichiers.size() != 1) {
        return usage(traduit("lire attend un seul FICHIER"));
    }
    if (details && resume) {
        return usage(traduit("--details et --resume ne vont pas ensemble"));
    }
    if (!lit(fichiers[0], console, TNoteSegments::avec)) {
        return echec;
    }
    ecrit(stdout, std::to_string(listePoints->points.size()) + " points");
    if (details) {
        ecritDetails(*listePoints);
        return succes;
    }
    if (resume) {
        ecritResume(*listePoints, *trace, {.action = TAction::lecture});
        return succes;
    }
    // A line a point, put together in one buffer written in large blocks: a million of them.
    // A point without a name is labelled by its number, which needs no escape.
    constexpr std::size_t bloc = std::size_t{1} << 16;
    std::string lignes;
    lignes.reserve(bloc);
    std::size_t position = 0;
    for (const TPoint& point : listePoints->points) {
        std::array<char, 24> chiffres{};
        const std::string_view numero(
            chiffres.data(),
            static_cast<std::size_t>(
                std::to_chars(chiffres.begin(), chiffres.end(), ++position).ptr - chiffres.data()));
        lignes += numero;
        lignes += '\t';
        if (point.nomme()) {
            lignes += echappe(point.nom());
        } else {
            lignes += numero;
        }
        lignes += '\n';
        if (lignes.size() >= bloc) {
            ecritTexte(stdout, lignes);
            lignes.clear();
        }
    }
    ecritTexte(stdout, lignes);
    return succes;
}
