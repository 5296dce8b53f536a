#include "rewrite/nom_sortie.h"

#include "track/recherche.h"

std::size_t debutExtension(std::string_view nomFichier) {
    const std::size_t coupure = nomFichier.find_last_of(".\\:/");
    const bool extension = coupure != std::string_view::npos && nomFichier[coupure] == '.';
    return extension ? coupure : nomFichier.size();
}

bool libelleAccepte(std::string_view libelle) {
    if (libelle.find_first_of("\\/:") != std::string_view::npos) {
        return false;
    }
    for (std::size_t p = 0; p < libelle.size(); ++p) {
        const auto octet = static_cast<unsigned char>(libelle[p]);
        if (octet < 0x20 || octet == 0x7F || directionAuDebut(libelle.substr(p)) != 0) {
            return false;
        }
    }
    return true;
}

std::string nomSortie(std::string_view nomFichier, std::string_view insertion) {
    const std::size_t finBase = debutExtension(nomFichier);
    std::string nom(nomFichier.substr(0, finBase));
    nom += insertion;
    nom += nomFichier.substr(finBase);
    return nom;
}
