#include "rewrite/nom_sortie.h"

#include "track/caracteres.h"

std::size_t debutExtension(std::string_view nomFichier) {
    const std::size_t coupure = nomFichier.find_last_of(".\\:/");
    const bool extension = coupure != std::string_view::npos && nomFichier[coupure] == '.';
    return extension ? coupure : nomFichier.size();
}

std::optional<char32_t> caractereRefuse(std::string_view libelle) {
    // Bytes that are not UTF-8 stay as they are: a label may come from a file in another
    // encoding, and a name of such bytes is still a name.
    for (std::size_t p = 0; p < libelle.size();) {
        const std::optional<TCaractere> caractere = caractereAuDebut(libelle.substr(p));
        if (caractere && (caractere->code == '\\' || caractere->code == '/' ||
                          caractere->code == ':' || caractereTrompeur(caractere->code))) {
            return caractere->code;
        }
        p += caractere ? caractere->taille : 1;
    }
    return std::nullopt;
}

std::string nomSortie(std::string_view nomFichier, std::string_view insertion) {
    const std::size_t finBase = debutExtension(nomFichier);
    std::string nom(nomFichier.substr(0, finBase));
    nom += insertion;
    nom += nomFichier.substr(finBase);
    return nom;
}
