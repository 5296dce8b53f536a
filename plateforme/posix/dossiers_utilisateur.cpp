#include "plateforme/dossiers_utilisateur.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The folder an XDG variable names, or the one below the home folder it stands for; a relative
// value is to be ignored, as the XDG base directory rules say.
std::string dossierXdg(const char* variable, const char* sousDossierMaison) {
    const char* const valeur = std::getenv(variable);
    if (valeur != nullptr && valeur[0] == '/') {
        return valeur;
    }
    const char* const maison = std::getenv("HOME");
    if (maison == nullptr || maison[0] == '\0') {
        return {};
    }
    return std::string(maison) + "/" + sousDossierMaison;
}

std::string dans(const std::string& dossier, const std::string& nom) {
    return dossier.empty() ? std::string() : dossier + "/" + nom;
}

} // namespace

TDossiersUtilisateur dossiersUtilisateur(std::string_view programme) {
    // A program's folders bear its command's name, in lower case.
    std::string nom(programme);
    std::ranges::transform(nom, nom.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {.reglages = dans(dossierXdg("XDG_CONFIG_HOME", ".config"), nom),
            .caches = dans(dossierXdg("XDG_CACHE_HOME", ".cache"), nom)};
}
