#include "rewrite/nom_sortie.h"

#include "track/recherche.h"

#include <algorithm>
#include <iterator>

std::size_t debutExtension(std::string_view nomFichier) {
    const std::size_t coupure = nomFichier.find_last_of(".\\:/");
    const bool extension = coupure != std::string_view::npos && nomFichier[coupure] == '.';
    return extension ? coupure : nomFichier.size();
}

bool libelleAccepte(std::string_view libelle) {
    constexpr std::string_view directions[] = {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
                                               "\u2066", "\u2067", "\u2068", "\u2069"};
    const auto controle = [](char octet) {
        return static_cast<unsigned char>(octet) < 0x20 || octet == '\x7F';
    };
    return libelle.find_first_of("\\/:") == std::string_view::npos &&
           std::none_of(libelle.begin(), libelle.end(), controle) &&
           std::none_of(std::begin(directions), std::end(directions),
                        [libelle](std::string_view marque) { return contient(libelle, marque); });
}

std::string nomSortie(std::string_view nomFichier, std::string_view insertion) {
    const std::size_t finBase = debutExtension(nomFichier);
    std::string nom(nomFichier.substr(0, finBase));
    nom += insertion;
    nom += nomFichier.substr(finBase);
    return nom;
}
