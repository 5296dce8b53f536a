#include "cli/option_indications.h"

#include "cli/choix_option.h"
#include "langue/traduction.h"

std::optional<TIndications> choixIndications(std::string_view valeur) {
    return choixOption<TIndications>(valeur, {{"retourner", TIndications::retourner},
                                              {"supprimer", TIndications::supprimer},
                                              {"garder", TIndications::garder}});
}

std::string usageIndications() {
    return traduit("--indications attend retourner, supprimer ou garder");
}
