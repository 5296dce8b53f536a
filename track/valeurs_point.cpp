#include "track/valeurs_point.h"

#include "track/fragments.h"
#include "track/nombre.h"
#include "track/texte_xml.h"

#include <string_view>

namespace {

// Beyond ten thousand kilometres, an elevation is no elevation.
constexpr double altitudeMax = 1e7;

std::optional<std::string> element(const TPoint& point, std::string_view ouvrant,
                                   std::string_view fermant) {
    for (const std::string_view ligne : point.lignes()) {
        const std::size_t debut = chercheHorsSections(ligne, ouvrant);
        if (debut == std::string_view::npos) {
            continue;
        }
        const std::size_t fin = chercheHorsSections(ligne, fermant, debut + ouvrant.size());
        if (fin != std::string_view::npos) {
            return decodeTexte(ligne.substr(debut + ouvrant.size(), fin - debut - ouvrant.size()));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> texteAltitude(const TPoint& point) {
    return element(point, "<ele>", "</ele>");
}

std::optional<std::string> texteHeure(const TPoint& point) {
    return element(point, "<time>", "</time>");
}

std::optional<double> altitude(const TPoint& point) {
    const std::optional<std::string> texte = texteAltitude(point);
    return texte ? litNombre(*texte, altitudeMax) : std::nullopt;
}
