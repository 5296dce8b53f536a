#include "track/commun.h"

namespace {

// The value after the first `cle` (such as `lat="`) up to the next double quote. The key is
// found anywhere, also where it ends a longer attribute name; without it, or without the
// closing quote, the previous value stays.
std::string_view valeurAttribut(std::string_view ouvrante, std::string_view cle,
                                std::string_view valeurPrecedente) {
    const std::size_t cleTrouvee = ouvrante.find(cle);
    if (cleTrouvee == std::string_view::npos) {
        return valeurPrecedente;
    }
    const std::size_t debut = cleTrouvee + cle.size();
    const std::size_t guillemet = ouvrante.find('"', debut);
    if (guillemet == std::string_view::npos) {
        return valeurPrecedente;
    }
    return ouvrante.substr(debut, guillemet - debut);
}

std::uint32_t taille32(std::string_view texte) { return static_cast<std::uint32_t>(texte.size()); }

} // namespace

std::string TPoint::nom() const {
    return nom_ == nullptr ? std::to_string(nomTaille_) : std::string(nom_, nomTaille_);
}

TListeFragments TPoint::lignes() const {
    return TListeFragments(std::string_view(lignes_, lignes_ == nullptr ? 0 : lignesTaille_));
}

void TPoint::extraitLat(std::string_view ouvrante) {
    const std::string_view valeur = valeurAttribut(ouvrante, R"(lat=")", lat());
    lat_ = valeur.data();
    latTaille_ = taille32(valeur);
}

void TPoint::extraitLon(std::string_view ouvrante) {
    const std::string_view valeur = valeurAttribut(ouvrante, R"(lon=")", lon());
    lon_ = valeur.data();
    lonTaille_ = taille32(valeur);
}

void TPoint::ajouteLigne(std::string_view fragment) {
    TListeFragments liste = lignes();
    liste.ajoute(fragment);
    lignes_ = liste.texte().data();
    lignesTaille_ = taille32(liste.texte());
}

void TPoint::extraitNom(std::int32_t ordinal) {
    constexpr std::string_view ouvrant = "<name>";
    constexpr std::string_view fermant = "</name>";
    std::string_view texte;
    for (const std::string_view ligne : lignes()) {
        const std::size_t ouverture = ligne.find(ouvrant);
        const std::size_t fermeture = ligne.find(fermant);
        if (ouverture == std::string_view::npos || fermeture == std::string_view::npos) {
            continue;
        }
        const std::size_t debut = ouverture + ouvrant.size();
        // A line whose closing tag comes first still decides: it gives an empty label.
        texte = fermeture < debut ? std::string_view() : ligne.substr(debut, fermeture - debut);
    }
    if (texte.empty()) {
        nom_ = nullptr;
        nomTaille_ = static_cast<std::uint32_t>(ordinal);
    } else {
        nom_ = texte.data();
        nomTaille_ = taille32(texte);
    }
}

std::vector<std::string_view> decoupeLigne(std::string_view ligne) {
    std::vector<std::string_view> fragments;
    for (;;) {
        const std::size_t fin = finFragment(ligne);
        fragments.push_back(ligne.substr(0, fin));
        if (fin == ligne.size()) {
            return fragments;
        }
        ligne.remove_prefix(fin);
    }
}

static_assert(sizeof(TPoint) <= 48, "a track point must stay small: tracks hold millions of them");
