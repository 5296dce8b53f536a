#include "geometrie/kilometres.h"

#include "geometrie/texte_nombre.h"

#include <charconv>

namespace {

// Half a tenth of a kilometre: the distances that texteKm writes the same as the track's length.
constexpr double margeFin = 50;

// The text without its blanks: spaces, tabs, and the no-break spaces that texteNombre puts
// between thousands (U+00A0) and that a typed text may hold (U+202F).
std::string sansBlancs(std::string_view texte) {
    std::string reste;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string_view suite = texte.substr(i);
        if (suite.starts_with("\u00A0")) {
            ++i;
        } else if (suite.starts_with("\u202F")) {
            i += 2;
        } else if (texte[i] != ' ' && texte[i] != '\t') {
            reste += texte[i];
        }
    }
    return reste;
}

bool km(std::string_view texte) {
    return texte.size() == 2 && (texte[0] == 'k' || texte[0] == 'K') &&
           (texte[1] == 'm' || texte[1] == 'M');
}

bool chiffres(std::string_view texte) {
    return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<double> distanceLeLong(const TSerieProfil& serie, std::size_t index) {
    const std::optional<std::size_t> place = placeDe(serie, index);
    return place ? std::optional(serie.points[*place].distance) : std::nullopt;
}

double longueurLeLong(const TSerieProfil& serie) {
    return serie.points.empty() ? 0 : serie.points.back().distance;
}

std::optional<std::size_t> pointALaDistance(const TSerieProfil& serie, double metres) {
    if (metres < 0 || metres > longueurLeLong(serie) + margeFin) {
        return std::nullopt;
    }
    std::optional<std::size_t> place = placeA(serie, metres);
    if (!place) {
        return std::nullopt;
    }
    // Of points at one distance, the first written.
    while (*place > 0 && serie.points[*place - 1].distance == serie.points[*place].distance) {
        --*place;
    }
    return serie.points[*place].index;
}

std::string texteKm(double metres) {
    return "km " + texteNombre(metres / 1000, 1);
}

std::optional<double> litKm(std::string_view texte) {
    const std::string reste = sansBlancs(texte);
    const std::string_view vue = reste;
    std::string nombre;
    if (vue.size() > 2 && km(vue.substr(0, 2))) {
        nombre = vue.substr(2);
    } else if (vue.size() > 2 && km(vue.substr(vue.size() - 2))) {
        nombre = vue.substr(0, vue.size() - 2);
    } else {
        return std::nullopt;
    }
    const std::size_t separateur = nombre.find_first_of(",.");
    if (!chiffres(std::string_view(nombre).substr(0, separateur)) ||
        (separateur != std::string::npos &&
         !chiffres(std::string_view(nombre).substr(separateur + 1)))) {
        return std::nullopt;
    }
    if (separateur != std::string::npos) {
        nombre[separateur] = '.';
    }
    double valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
    if (erreur != std::errc() || fin != nombre.data() + nombre.size()) {
        return std::nullopt;
    }
    return valeur * 1000;
}
