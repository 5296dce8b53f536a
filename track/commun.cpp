#include "track/commun.h"

#include "track/texte_xml.h"

namespace {

bool blancXml(char octet) {
    return octet == ' ' || octet == '\t' || octet == '\r' || octet == '\n';
}

// The value of the first attribute `nom` in the tag: the key followed by "=" (with blanks
// around it or not) and a value in double or single quotes. The key is found anywhere, also
// where it ends a longer attribute name; without it, or without the closing quote, the
// previous value stays.
std::string_view valeurAttribut(std::string_view ouvrante, std::string_view nom,
                                std::string_view valeurPrecedente) {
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
            return valeurPrecedente;
        }
        return ouvrante.substr(p + 1, guillemet - p - 1);
    }
    return valeurPrecedente;
}

std::uint32_t taille32(std::string_view texte) {
    return static_cast<std::uint32_t>(texte.size());
}

} // namespace

std::string TPoint::nom() const {
    return nom_ == nullptr ? std::to_string(nomTaille_) : decodeTexte({nom_, nomTaille_});
}

TListeFragments TPoint::lignes() const {
    return TListeFragments(std::string_view(lignes_, lignes_ == nullptr ? 0 : lignesTaille_));
}

void TPoint::extraitLat(std::string_view ouvrante) {
    const std::string_view valeur = valeurAttribut(ouvrante, "lat", lat());
    lat_ = valeur.data();
    latTaille_ = taille32(valeur);
}

void TPoint::extraitLon(std::string_view ouvrante) {
    const std::string_view valeur = valeurAttribut(ouvrante, "lon", lon());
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
    // Most points have no name: one search over all their lines spares cutting them again.
    const bool avecNom =
        lignes_ != nullptr && cherche({lignes_, lignesTaille_}, ouvrant) != std::string_view::npos;
    for (const std::string_view ligne : avecNom ? lignes() : TListeFragments()) {
        const std::size_t ouverture = chercheHorsSections(ligne, ouvrant);
        const std::size_t fermeture = chercheHorsSections(ligne, fermant);
        if (ouverture == std::string_view::npos || fermeture == std::string_view::npos) {
            continue;
        }
        const std::size_t debut = ouverture + ouvrant.size();
        // A line whose closing tag comes first still decides: it gives an empty label.
        texte = fermeture < debut ? std::string_view() : ligne.substr(debut, fermeture - debut);
    }
    if (texteVide(texte)) {
        nom_ = nullptr;
        nomTaille_ = static_cast<std::uint32_t>(ordinal);
    } else {
        nom_ = texte.data();
        nomTaille_ = taille32(texte);
    }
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

static_assert(sizeof(TPoint) <= 48, "a track point must stay small: tracks hold millions of them");
