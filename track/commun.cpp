#include "track/commun.h"

#include "track/caracteres.h"
#include "track/texte_xml.h"

#include <algorithm>

namespace {

// The values of a point's coordinates in its opening tag.
struct TCoordonnees {
    std::string_view lat;
    std::string_view lon;
};

// The values of the attributes "lat" and "lon" of the opening tag that runs from `debut` to
// `fin` in the text, each found by its whole name, with blanks around "=" or not and its value
// in double or single quotes; a view without data for one that the tag lacks or whose value is
// never closed. The tag is walked from attribute to attribute, so that neither a longer name
// ("flat") nor a value that holds a name or an "=" is taken for one.
TCoordonnees coordonnees(std::string_view texte, std::size_t debut, std::size_t fin) {
    TCoordonnees trouvees;
    bool latVue = false;
    bool lonVue = false;
    const auto passeBlancs = [&](std::size_t& p) {
        while (p < fin && blancXml(texte[p])) {
            ++p;
        }
    };
    std::size_t p = debut + 1;
    while (p < fin && !finDeNom(texte, p)) { // the element's name
        ++p;
    }
    while (p < fin && !(latVue && lonVue)) {
        passeBlancs(p);
        const std::size_t debutNom = p;
        while (p < fin && !blancXml(texte[p]) && texte[p] != '=' && texte[p] != '"' &&
               texte[p] != '\'') {
            ++p;
        }
        const std::string_view nom = texte.substr(debutNom, p - debutNom);
        passeBlancs(p);
        const bool egal = p < fin && texte[p] == '=';
        if (egal) {
            ++p;
            passeBlancs(p);
        }
        if (p >= fin || (texte[p] != '"' && texte[p] != '\'')) {
            continue; // a name without a value: the tag is not well-formed
        }
        const std::size_t fermant = texte.substr(0, fin).find(texte[p], p + 1);
        if (fermant == std::string_view::npos) {
            break;
        }
        const std::string_view valeur = texte.substr(p + 1, fermant - p - 1);
        p = fermant + 1;
        if (egal && nom == "lat" && !latVue) {
            latVue = true;
            trouvees.lat = valeur;
        } else if (egal && nom == "lon" && !lonVue) {
            lonVue = true;
            trouvees.lon = valeur;
        }
    }
    return trouvees;
}

// The distance from a record's start, at `debut` in the text, to the value `morceau` in it; 0
// for a view of nothing, TEmplacementPoint::loin when too far.
std::uint16_t distance(std::string_view texte, std::size_t debut, std::string_view morceau) {
    if (morceau.data() == nullptr) {
        return 0;
    }
    const auto d = static_cast<std::size_t>(morceau.data() - texte.data()) - debut;
    return d < TEmplacementPoint::loin ? static_cast<std::uint16_t>(d) : TEmplacementPoint::loin;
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

TPlaceCourte placeCourte(std::string_view texte, std::size_t debut, std::string_view valeur) {
    const std::uint16_t loin = TEmplacementPoint::loin;
    const std::uint16_t d = distance(texte, debut, valeur);
    return d == loin || valeur.size() >= loin
               ? TPlaceCourte{loin, 0}
               : TPlaceCourte{d, static_cast<std::uint16_t>(valeur.size())};
}

TEmplacementPoint emplacementPoint(std::string_view texte, std::size_t debut, std::size_t finTag,
                                   std::size_t fin, bool avecNom) {
    const auto [lat, lon] = coordonnees(texte, debut, finTag);
    TEmplacementPoint emplacement{.debut = static_cast<std::uint32_t>(debut),
                                  .fin = static_cast<std::uint32_t>(fin),
                                  .lat = distance(texte, debut, lat),
                                  .lon = distance(texte, debut, lon)};
    if (avecNom) {
        const std::string_view nom = contenuNom(TPoint(texte, emplacement, 0).lignes());
        if (!texteVide(nom)) {
            const TPlaceCourte place = placeCourte(texte, debut, nom);
            emplacement.nom = place.distance;
            emplacement.nomTaille = place.taille;
        }
    }
    return emplacement;
}

std::string_view TPoint::lat() const {
    return emplacement_.lat == TEmplacementPoint::loin
               ? coordonnees(texte_, debut(), finOuvrante(texte_, debut())).lat
               : valeur(emplacement_.lat);
}

std::string_view TPoint::lon() const {
    return emplacement_.lon == TEmplacementPoint::loin
               ? coordonnees(texte_, debut(), finOuvrante(texte_, debut())).lon
               : valeur(emplacement_.lon);
}

std::string_view TPoint::valeur(std::uint16_t distance) const {
    if (distance == 0) {
        return {};
    }
    // The value runs to the quote that opened it.
    const std::size_t debutValeur = debut() + distance;
    const std::size_t fin = texte_.find(texte_[debutValeur - 1], debutValeur);
    return texte_.substr(debutValeur, fin - debutValeur);
}

std::string TPoint::nom() const {
    if (emplacement_.nom == 0) {
        return std::to_string(ordinal_);
    }
    return decodeTexte(emplacement_.nom == TEmplacementPoint::loin
                           ? contenuNom(lignes())
                           : texte_.substr(debut() + emplacement_.nom, emplacement_.nomTaille));
}

TListeFragments TPoint::lignes() const {
    const std::size_t finTag = finOuvrante(texte_, emplacement_.debut);
    if (finTag >= emplacement_.fin || baliseVide(texte_, finTag)) {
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

static_assert(sizeof(TEmplacementPoint) <= 16,
              "a track point must stay small: tracks hold millions of them");
