#include "langue/langues_demandees.h"

#include <algorithm>

namespace {

void ajoute(std::vector<std::string>& langues, std::string_view nom) {
    // The codeset and the modifier choose no catalogue.
    nom = nom.substr(0, nom.find_first_of(".@"));
    if (nom.empty() || nom == "C" || nom == "POSIX") {
        return;
    }
    const std::string_view seule = nom.substr(0, nom.find('_'));
    for (const std::string_view langue : {nom, seule}) {
        if (std::find(langues.begin(), langues.end(), langue) == langues.end()) {
            langues.emplace_back(langue);
        }
    }
}

} // namespace

std::vector<std::string> languesDemandees(const TEnvironnement& environnement,
                                          std::string_view langueSysteme) {
    std::string locale;
    for (const std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::optional<std::string> valeur = environnement(variable);
            valeur && !valeur->empty()) {
            locale = *valeur;
            break;
        }
    }
    if (locale == "C" || locale == "POSIX") {
        return {};
    }
    std::vector<std::string> langues;
    const std::string liste = environnement("LANGUAGE").value_or("");
    for (std::size_t debut = 0; debut <= liste.size();) {
        const std::size_t fin = std::min(liste.find(':', debut), liste.size());
        ajoute(langues, std::string_view(liste).substr(debut, fin - debut));
        debut = fin + 1;
    }
    ajoute(langues, locale);
    ajoute(langues, langueSysteme);
    return langues;
}
