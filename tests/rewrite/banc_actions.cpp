#include "tests/rewrite/banc_actions.h"

#include "track/lecture.h"

std::string litFixture(const TDossierTemporaire& dossier, const std::string& fixture) {
    const std::string chemin = dossier.ecrit(fixture, litFichier(donnees / fixture));
    TSansSuivi recepteur;
    (void)lireTrace(chemin, recepteur);
    return chemin;
}

TEntreesChgOrg depart(std::string nomFichier, std::string libelle, int index, THeures heures,
                      bool bounds, bool inverse) {
    return {std::move(nomFichier), std::move(libelle), index, heures, bounds, inverse};
}

void PrintTo(const TMessage& message, std::ostream* flux) {
    *flux << static_cast<int>(message.genre) << " \"" << message.texte << "\"";
    if (!message.note.empty()) {
        *flux << " note \"" << message.note << "\"";
    }
    if (!message.fichierEcrit.empty()) {
        *flux << " wrote \"" << message.fichierEcrit << "\"";
    }
}
