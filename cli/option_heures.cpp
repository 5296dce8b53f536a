#include "cli/option_heures.h"

#include "cli/choix_option.h"
#include "langue/traduction.h"

std::optional<THeures> choixHeures(std::string_view valeur) {
    return choixOption<THeures>(valeur, {{"supprimer", THeures::supprimer},
                                         {"recalculer", THeures::recalculer},
                                         {"garder", THeures::garder}});
}

std::string usageHeures() {
    return traduit("--heures attend supprimer, recalculer ou garder");
}
