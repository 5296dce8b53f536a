#include "indications/texte_indication.h"

#include "indications/carrefour.h"
#include "track/caracteres.h"
#include "track/nombre.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// `valeur` with as many decimals as `modele` has: "140.0" gives "137.8", "140" "138".
std::string commeModele(double valeur, std::string_view modele) {
    const std::size_t point = modele.find('.');
    const int decimales =
        point == std::string_view::npos ? 0 : static_cast<int>(modele.size() - point - 1);
    std::array<char, 64> tampon{};
    const auto [fin, erreur] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur,
                                             std::chars_format::fixed, decimales);
    if (erreur != std::errc()) {
        return std::string(modele);
    }
    std::string ecrit(tampon.data(), fin);
    // A rounded value of nothing has no sign.
    if (ecrit.starts_with('-') && ecrit.find_first_not_of("-0.") == std::string::npos) {
        ecrit.erase(0, 1);
    }
    return ecrit;
}

bool demiTour(TVirage virage) {
    return virage == TVirage::demiTour || virage == TVirage::demiTourDroite;
}

// The new text of one field, none when it stays as it is.
std::optional<std::string> nouveauTexte(const TChamp& champ, std::string_view valeur,
                                        const TIndication& indication,
                                        const TValeursEcrites& valeurs) {
    const bool tourne = valeurs.inverse && !demiTour(indication.direction.virage);
    const std::optional<double> nombre = litNombre(valeur, 1e12);
    switch (champ.genre) {
    case TGenreChamp::nom:
    case TGenreChamp::symbole:
        return valeurs.inverse ? motInverse(valeur) : std::nullopt;
    case TGenreChamp::locus:
        return valeurs.inverse ? locusInverse(valeur) : std::nullopt;
    case TGenreChamp::code:
        return valeurs.inverse ? codeInverse(valeur) : std::nullopt;
    case TGenreChamp::angle:
        return tourne && nombre ? std::optional(commeModele(-*nombre, valeur)) : std::nullopt;
    case TGenreChamp::carrefour:
        return tourne ? carrefourInverse(valeur) : std::nullopt;
    case TGenreChamp::distance:
        return valeurs.metres && nombre ? std::optional(commeModele(*valeurs.metres, valeur))
                                        : std::nullopt;
    case TGenreChamp::temps:
        return valeurs.secondes && nombre ? std::optional(commeModele(*valeurs.secondes, valeur))
                                          : std::nullopt;
    case TGenreChamp::vitesse:
        return valeurs.metres && valeurs.secondes && *valeurs.secondes > 0 && nombre
                   ? std::optional(commeModele(*valeurs.metres / *valeurs.secondes, valeur))
                   : std::nullopt;
    case TGenreChamp::index:
        return valeurs.index ? std::optional(std::to_string(*valeurs.index)) : std::nullopt;
    case TGenreChamp::latitude:
        return valeurs.position ? std::optional(std::string(valeurs.position->first))
                                : std::nullopt;
    case TGenreChamp::longitude:
        return valeurs.position ? std::optional(std::string(valeurs.position->second))
                                : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string texteEcrit(std::string_view texte, const TIndication& indication,
                       const TValeursEcrites& valeurs) {
    std::string ecrit;
    std::size_t position = indication.element.debut;
    for (const TChamp& champ : indication.champs) {
        const std::string_view brut =
            texte.substr(champ.valeur.debut, champ.valeur.fin - champ.valeur.debut);
        // A column's value stands among the blanks that give it its width.
        const std::string_view valeur = champ.colonne ? sansBlancsXml(brut) : brut;
        std::optional<std::string> nouveau = nouveauTexte(champ, valeur, indication, valeurs);
        if (!nouveau) {
            continue;
        }
        if (champ.colonne && nouveau->size() < brut.size()) {
            nouveau->insert(0, brut.size() - nouveau->size(), ' ');
        }
        ecrit += texte.substr(position, champ.valeur.debut - position);
        ecrit += *nouveau;
        position = champ.valeur.fin;
    }
    ecrit += texte.substr(position, indication.element.fin - position);
    return ecrit;
}
