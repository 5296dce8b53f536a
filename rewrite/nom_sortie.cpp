#include "rewrite/nom_sortie.h"

#include "track/caracteres.h"

namespace {

bool interditDansNom(char32_t code) {
    switch (code) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return caractereTrompeur(code);
    }
}

} // namespace

std::size_t debutExtension(std::string_view nomFichier) {
    const std::size_t coupure = nomFichier.find_last_of(".\\:/");
    const bool extension = coupure != std::string_view::npos && nomFichier[coupure] == '.';
    return extension ? coupure : nomFichier.size();
}

std::optional<std::string> libelleDansNom(std::string_view libelle) {
    std::string partie;
    partie.reserve(libelle.size());
    // Where the part ends once its last blanks and dots are dropped, and where the last
    // character of the label's own (neither replaced, blank nor dot) ends.
    std::size_t fin = 0;
    std::size_t finPropre = 0;
    for (std::size_t p = 0; p < libelle.size();) {
        // Bytes that are not UTF-8 stay as they are: a label may come from a file in another
        // encoding, and a name of such bytes is still a name.
        const std::optional<TCaractere> caractere = caractereAuDebut(libelle.substr(p));
        const std::size_t taille = caractere ? caractere->taille : 1;
        const bool interdit = caractere && interditDansNom(caractere->code);
        // A tab or a line end at the end is a blank too, though "-" within the label.
        const bool blancOuPoint = taille == 1 && (blancXml(libelle[p]) || libelle[p] == '.');
        partie += interdit ? std::string_view("-") : libelle.substr(p, taille);
        if (!blancOuPoint) {
            fin = partie.size();
            finPropre = interdit ? finPropre : fin;
        }
        p += taille;
    }
    if (finPropre == 0) {
        return std::nullopt;
    }
    partie.resize(fin);
    return partie;
}

std::string nomSortie(std::string_view nomFichier, std::string_view insertion) {
    const std::size_t finBase = debutExtension(nomFichier);
    std::string nom(nomFichier.substr(0, finBase));
    nom += insertion;
    nom += nomFichier.substr(finBase);
    return nom;
}
