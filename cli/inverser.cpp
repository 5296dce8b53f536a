#include "cli/commandes.h"
#include "rewrite/actions.h"
#include "track/lecture.h"

int commandeInverser(const std::vector<std::string>& arguments, TConsole& console) {
    if (arguments.empty()) {
        return usage("inverser attend au moins un FICHIER");
    }
    int statut = succes;
    for (const std::string& fichier : arguments) {
        if (!lit(fichier, console, TNoteSegments::sans)) {
            statut = echec;
            continue;
        }
        const TMessage message = inverseOrdre(fichier, listePoints, trace);
        console.montre(message);
        if (message.genre == TGenreMessage::erreur) {
            statut = echec;
        }
    }
    return statut;
}
