#include "track/commun.h"

#include "track/caracteres.h"
#include "track/texte_xml.h"

#include <algorithm>

namespace {

// The value of the first attribute `nom` in the tag: the key followed by "=" (with blanks
// around it or not) and a value in double or single quotes. The key is found anywhere, also
// where it ends a longer attribute name; without it, or without the closing quote, a view
// without data.
std::string_view valeurAttribut(std::string_view ouvrante, std::string_view nom) {
    // A tag is short: the library's search, which leaps to the key's first letter, does best.
    for (std::size_t cle = ouvrante.find(nom); cle != std::string_view::npos;
         cle = ouvrante.find(nom, cle + 1)) {
        std::size_t p = cle + nom.size();
        while (p < ouvrante.size() && blancXml(ouvrante[p])) {
            ++p;
        }
        if (p == ouvrante.size() || ouvrante[p] != '=') {
            continue;
        }
        ++p;
        while (p < ouvrante.size() && blancXml(ouvrante[p])) {
            ++p;
        }
        if (p == ouvrante.size() || (ouvrante[p] != '"' && ouvrante[p] != '\'')) {
            continue;
        }
        const std::size_t guillemet = ouvrante.find(ouvrante[p], p + 1);
        if (guillemet == std::string_view::npos) {
            return {};
        }
        return ouvrante.substr(p + 1, guillemet - p - 1);
    }
    return {};
}

std::uint32_t decalage(std::string_view texte, std::string_view morceau) {
    return static_cast<std::uint32_t>(morceau.data() - texte.data());
}

// The end of the opening tag that begins at `debut`: its first ">" (the text's end without one).
std::size_t finOuvrante(std::string_view texte, std::size_t debut) {
    const std::size_t chevron = texte.find('>', debut);
    return chevron == std::string_view::npos ? texte.size() : chevron + 1;
}

// The content of the last name element that one line holds whole, as written; empty when no
// line does, or when that line's closing tag comes first.
std::string_view contenuNom(const TListeFragments& lignes) {
    constexpr std::string_view ouvrant = "<name>";
    constexpr std::string_view fermant = "</name>";
    std::string_view texte;
    for (const std::string_view ligne : lignes) {
        const std::size_t ouverture = chercheHorsSections(ligne, ouvrant);
        const std::size_t fermeture = chercheHorsSections(ligne, fermant);
        if (ouverture == std::string_view::npos || fermeture == std::string_view::npos) {
            continue;
        }
        const std::size_t debut = ouverture + ouvrant.size();
        // A line whose closing tag comes first still decides: it gives an empty label.
        texte = fermeture < debut ? std::string_view() : ligne.substr(debut, fermeture - debut);
    }
    return texte;
}

} // namespace

TEmplacementPoint emplacementPoint(std::string_view texte, std::size_t debut, std::size_t fin,
                                   std::int32_t ordinal, bool avecNom) {
    const std::string_view ouvrante = texte.substr(debut, finOuvrante(texte, debut) - debut);
    const std::string_view lat = valeurAttribut(ouvrante, "lat");
    const std::string_view lon = valeurAttribut(ouvrante, "lon");
    TEmplacementPoint emplacement{.debut = static_cast<std::uint32_t>(debut),
                                  .fin = static_cast<std::uint32_t>(fin),
                                  .lat = lat.data() == nullptr ? 0 : decalage(texte, lat),
                                  .lon = lon.data() == nullptr ? 0 : decalage(texte, lon),
                                  .nom = 0,
                                  .nomTaille = static_cast<std::uint32_t>(ordinal)};
    if (avecNom) {
        const std::string_view nom = contenuNom(TPoint(texte, emplacement).lignes());
        if (!texteVide(nom)) {
            emplacement.nom = decalage(texte, nom);
            emplacement.nomTaille = static_cast<std::uint32_t>(nom.size());
        }
    }
    return emplacement;
}

std::string_view TPoint::valeur(std::uint32_t debut) const {
    if (debut == 0) {
        return {};
    }
    // The value runs to the quote that opened it.
    const std::size_t fin = texte_.find(texte_[debut - 1], debut);
    return texte_.substr(debut, fin - debut);
}

std::string TPoint::nom() const {
    return emplacement_.nom == 0
               ? std::to_string(emplacement_.nomTaille)
               : decodeTexte(texte_.substr(emplacement_.nom, emplacement_.nomTaille));
}

TListeFragments TPoint::lignes() const {
    const std::size_t finTag = finOuvrante(texte_, emplacement_.debut);
    if (finTag >= emplacement_.fin || texte_[finTag - 2] == '/') {
        return {};
    }
    // The closing tag is the record's last tag.
    const std::size_t fermante = texte_.rfind('<', emplacement_.fin - 1);
    return {texte_, finTag, std::max(fermante, finTag), decoupe_};
}

std::vector<std::string_view> decoupeLigne(std::string_view ligne) {
    std::vector<std::string_view> fragments;
    for (TCurseurFragments curseur(ligne); !curseur.fini();) {
        fragments.push_back(curseur.suivant());
    }
    if (fragments.empty()) {
        fragments.push_back(ligne);
    }
    return fragments;
}

static_assert(sizeof(TEmplacementPoint) <= 24,
              "a track point must stay small: tracks hold millions of them");
