#include "track/commun.h"

namespace {

// The value after the first `cle` (such as `lat="`) up to the next double quote. The key is
// found anywhere, also where it ends a longer attribute name; without it, or without the
// closing quote, the previous value stays.
std::string_view valeurAttribut(std::string_view ouvrante, std::string_view cle,
                                std::string_view valeurPrecedente) {
    const std::size_t cleTrouvee = ouvrante.find(cle);
    if (cleTrouvee == std::string_view::npos) {
        return valeurPrecedente;
    }
    const std::size_t debut = cleTrouvee + cle.size();
    const std::size_t guillemet = ouvrante.find('"', debut);
    if (guillemet == std::string_view::npos) {
        return valeurPrecedente;
    }
    return ouvrante.substr(debut, guillemet - debut);
}

} // namespace

void TPoint::extraitLat(std::string_view ouvrante) {
    lat = valeurAttribut(ouvrante, R"(lat=")", lat);
}

void TPoint::extraitLon(std::string_view ouvrante) {
    lon = valeurAttribut(ouvrante, R"(lon=")", lon);
}

void TPoint::extraitNom(std::int32_t ordinal) {
    constexpr std::string_view ouvrant = "<name>";
    constexpr std::string_view fermant = "</name>";
    for (const std::string_view ligne : lignes) {
        const std::size_t ouverture = ligne.find(ouvrant);
        const std::size_t fermeture = ligne.find(fermant);
        if (ouverture == std::string_view::npos || fermeture == std::string_view::npos) {
            continue;
        }
        const std::size_t debut = ouverture + ouvrant.size();
        // A line whose closing tag comes first still decides: it gives an empty label.
        nom = fermeture < debut ? std::string() : std::string(ligne.substr(debut, fermeture - debut));
    }
    if (nom.empty()) {
        nom = std::to_string(ordinal);
    }
}

std::vector<std::string_view> decoupeLigne(std::string_view ligne) {
    std::vector<std::string_view> fragments;
    for (;;) {
        const std::size_t fin = finFragment(ligne);
        fragments.push_back(ligne.substr(0, fin));
        if (fin == ligne.size()) {
            return fragments;
        }
        ligne.remove_prefix(fin);
    }
}
