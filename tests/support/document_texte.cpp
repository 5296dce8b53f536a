#include "tests/support/document_texte.h"

#include "tests/support/fichiers.h"

TDocument documentDuTexte(const std::string& texte) {
    const TDossierTemporaire dossier;
    TSansSuivi sansSuivi;
    return lisDocument(dossier.ecrit("t.gpx", texte), sansSuivi);
}
