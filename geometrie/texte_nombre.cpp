#include "geometrie/texte_nombre.h"

#include "langue/traduction.h"

#include <cmath>

std::string texteNombre(double valeur, int decimales) {
    long long diviseur = 1;
    for (int i = 0; i < decimales; ++i) {
        diviseur *= 10;
    }
    const long long unites = std::llround(std::abs(valeur) * static_cast<double>(diviseur));
    const std::string chiffres = std::to_string(unites / diviseur);
    const std::string milliers = traduitSelon("séparateur des milliers", "\u00A0");
    // A value that rounds to zero is written without its sign.
    std::string texte = valeur < 0 && unites != 0 ? "-" : "";
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) {
            texte += milliers;
        }
        texte += chiffres[i];
    }
    if (decimales > 0) {
        const std::string reste = std::to_string(unites % diviseur);
        texte += traduitSelon("séparateur décimal", ",") +
                 std::string(static_cast<std::size_t>(decimales) - reste.size(), '0') + reste;
    }
    return texte;
}
