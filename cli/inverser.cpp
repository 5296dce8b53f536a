#include "cli/commandes.h"
#include "cli/option_heures.h"
#include "cli/option_indications.h"
#include "cli/resume.h"
#include "langue/traduction.h"
#include "rewrite/actions.h"
#include "track/lecture.h"

#include <cstdio>

int commandeInverser(const std::vector<std::string>& arguments, TConsole& console) {
    std::vector<std::string> fichiers;
    THeures heures = THeures::recalculer;
    TNomTrace nomTrace = TNomTrace::inchange;
    bool resume = false;
    TIndications indications = TIndications::retourner;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--heures") {
            const std::optional<THeures> choix =
                i + 1 < arguments.size() ? choixHeures(arguments[++i]) : std::nullopt;
            if (!choix) {
                return usage(usageHeures());
            }
            heures = *choix;
        } else if (argument == "--nommer") {
            nomTrace = TNomTrace::ditLAction;
        } else if (argument == "--resume") {
            resume = true;
        } else if (argument == "--indications") {
            const std::optional<TIndications> choix =
                i + 1 < arguments.size() ? choixIndications(arguments[++i]) : std::nullopt;
            if (!choix) {
                return usage(usageIndications());
            }
            indications = *choix;
        } else if (argument.starts_with("--")) {
            return usage(formate(traduit("argument inattendu\u00A0: %s"), {argument}));
        } else {
            fichiers.push_back(argument);
        }
    }
    if (fichiers.empty()) {
        return usage(traduit("inverser attend au moins un FICHIER"));
    }
    int statut = succes;
    for (const std::string& fichier : fichiers) {
        if (!lit(fichier, console, TNoteSegments::sans)) {
            statut = echec;
            continue;
        }
        if (resume) {
            // The figures of the file that would be written; nothing is.
            std::printf("%zu points\n", listePoints->points.size());
            ecritResume(*listePoints, *trace, {.action = TAction::inversion});
            continue;
        }
        const TMessage message =
            inverseOrdre(fichier, heures, listePoints, trace, nomTrace, indications);
        console.montre(message);
        if (message.genre == TGenreMessage::erreur) {
            statut = echec;
        }
    }
    return statut;
}
