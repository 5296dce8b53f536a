#include "track/commun.h"

#include "track/caracteres.h"
#include "track/reperes.h"
#include "track/texte_xml.h"

#include <algorithm>

namespace {

// The values of a point's coordinates in its opening tag.
struct TCoordonnees {
    std::string_view lat;
    std::string_view lon;
};

// The first value between quotes from `p` in the tag: a view of nothing without a quote there or
// without its closing quote.
std::string_view valeurEntreGuillemets(std::string_view ouvrante, std::size_t p) {
    const char guillemet = ouvrante[p];
    for (std::size_t fin = p + 1; fin < ouvrante.size(); ++fin) {
        if (ouvrante[fin] == guillemet) {
            return ouvrante.substr(p + 1, fin - p - 1);
        }
    }
    return {};
}

// The values of the first attributes "lat" and "lon" of the opening tag that runs from `debut`
// to `fin` in the text: each key followed by "=" (with blanks around it or not) and a value in
// double or single quotes. A key is found anywhere, also where it ends a longer attribute name;
// without it, or without the closing quote, a view without data. One walk from "=" to "=": the
// key is what stands before each.
TCoordonnees coordonnees(std::string_view texte, std::size_t debut, std::size_t fin) {
    const std::string_view ouvrante = texte.substr(debut, fin - debut);
    TCoordonnees trouvees;
    bool latVue = false; // its first key with a quoted value has been seen
    bool lonVue = false;
    TReperes egaux(texte, '=');
    egaux.place(debut);
    for (std::size_t egal = egaux.suivant(); egal < fin && !(latVue && lonVue);
         egal = egaux.suivant()) {
        std::size_t cle = egal - debut;
        while (cle > 0 && blancXml(ouvrante[cle - 1])) {
            --cle;
        }
        const std::string_view nom = cle < 3 ? std::string_view() : ouvrante.substr(cle - 3, 3);
        const bool lat = nom == "lat" && !latVue;
        if (!lat && (nom != "lon" || lonVue)) {
            continue;
        }
        std::size_t p = egal - debut + 1;
        while (p < ouvrante.size() && blancXml(ouvrante[p])) {
            ++p;
        }
        if (p == ouvrante.size() || (ouvrante[p] != '"' && ouvrante[p] != '\'')) {
            continue;
        }
        (lat ? latVue : lonVue) = true;
        (lat ? trouvees.lat : trouvees.lon) = valeurEntreGuillemets(ouvrante, p);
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

std::size_t finOuvrante(std::string_view texte, std::size_t debut) {
    TReperes fermants(texte, '>');
    fermants.place(debut);
    const std::size_t chevron = fermants.suivant();
    return chevron == std::string_view::npos ? texte.size() : chevron + 1;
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

static_assert(sizeof(TEmplacementPoint) <= 16,
              "a track point must stay small: tracks hold millions of them");
