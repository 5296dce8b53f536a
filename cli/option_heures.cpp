#include "cli/option_heures.h"

std::optional<THeures> choixHeures(std::string_view valeur) {
    if (valeur == "supprimer") {
        return THeures::supprimer;
    }
    if (valeur == "recalculer") {
        return THeures::recalculer;
    }
    if (valeur == "garder") {
        return THeures::garder;
    }
    return std::nullopt;
}
