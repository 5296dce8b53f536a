#include "track/commun.h"

#include "track/caracteres.h"
#include "track/reperes.h"
#include "track/texte_xml.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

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
        const std::size_t ouverture = chercheHorsNonElements(ligne, ouvrant);
        const std::size_t fermeture = chercheHorsNonElements(ligne, fermant);
        if (ouverture == std::string_view::npos || fermeture == std::string_view::npos) {
            continue;
        }
        const std::size_t debut = ouverture + ouvrant.size();
        // A line whose closing tag comes first still decides: it gives an empty label.
        texte = fermeture < debut ? std::string_view() : ligne.substr(debut, fermeture - debut);
    }
    return texte;
}

// Where a point's opening tag ends. The rest of the tag after its later coordinate's value is
// most often a few bytes: it is looked through from that value on, where its place is kept.
std::size_t finOuvranteDuPoint(std::string_view texte, const TEmplacementPoint& emplacement) {
    const std::uint16_t valeur = std::max(emplacement.lat, emplacement.lon);
    if (valeur == 0 || valeur == TEmplacementPoint::loin) {
        return finOuvrante(texte, emplacement.debut);
    }
    const std::size_t debutValeur = emplacement.debut + valeur;
    return finOuvrante(texte, debutValeur, texte[debutValeur - 1]);
}

// What a byte is to a walk through a tag.
enum class TRoleOctet : std::uint8_t { nom, blanc, egal, guillemet, fin };

constexpr std::array<TRoleOctet, 256> rolesOctets = [] {
    std::array<TRoleOctet, 256> roles{};
    roles.fill(TRoleOctet::nom);
    for (const unsigned char blanc : {' ', '\t', '\r', '\n'}) {
        roles[blanc] = TRoleOctet::blanc;
    }
    roles['='] = TRoleOctet::egal;
    roles['"'] = roles['\''] = TRoleOctet::guillemet;
    roles['>'] = roles['<'] = TRoleOctet::fin;
    return roles;
}();

} // namespace

// One walk from byte to byte through the tag, which follows its ends as finOuvrante does (a
// ">" outside quotes, a "<" anywhere) and takes each value after a name and an "=", so that
// neither a longer name ("flat") nor a value that holds a name or an "=" is taken for one. A
// point's tag is short: the walk costs less than a search for its end followed by another for
// its values. Each byte's role is read from a table, in one look.
TOuvrantePoint litOuvrante(std::string_view texte, std::size_t debut) {
    const char* const octets = texte.data();
    const std::size_t taille = texte.size();
    const auto role = [&](std::size_t p) {
        return rolesOctets[static_cast<unsigned char>(octets[p])];
    };
    TOuvrantePoint ouvrante{.fin = taille};
    bool latVue = false;
    bool lonVue = false;
    std::size_t nom = 0;       // the last name read
    std::size_t tailleNom = 0; // 0: no name since the last value
    bool egal = false;         // an "=" follows that name
    const auto nomme = [&](const char(&attendu)[4]) {
        return tailleNom == 3 && octets[nom] == attendu[0] && octets[nom + 1] == attendu[1] &&
               octets[nom + 2] == attendu[2];
    };
    for (std::size_t p = debut + 1; p < taille;) {
        switch (role(p)) {
        case TRoleOctet::fin:
            ouvrante.fin = octets[p] == '>' ? p + 1 : p;
            return ouvrante;
        case TRoleOctet::guillemet: {
            const char guillemet = octets[p];
            std::size_t fermant = taille;
            for (std::size_t q = p + 1; q < taille; q += 16) {
                const std::size_t seize = std::min<std::size_t>(16, taille - q);
                const std::uint32_t arrets =
                    marqueSeize(octets + q, seize, guillemet) | marqueSeize(octets + q, seize, '<');
                if (arrets != 0) {
                    fermant = q + static_cast<std::size_t>(std::countr_zero(arrets));
                    break;
                }
            }
            if (fermant == taille || octets[fermant] == '<') {
                ouvrante.fin = fermant;
                return ouvrante;
            }
            const std::string_view valeur(octets + p + 1, fermant - p - 1);
            if (egal && !latVue && nomme("lat")) {
                latVue = true;
                ouvrante.lat = valeur;
            } else if (egal && !lonVue && nomme("lon")) {
                lonVue = true;
                ouvrante.lon = valeur;
            }
            egal = false;
            tailleNom = 0;
            p = fermant + 1;
            break;
        }
        case TRoleOctet::egal:
            egal = tailleNom != 0;
            ++p;
            break;
        case TRoleOctet::blanc:
            ++p;
            break;
        case TRoleOctet::nom:
            nom = p;
            egal = false;
            do {
                ++p;
            } while (p < taille && role(p) == TRoleOctet::nom);
            tailleNom = p - nom;
            break;
        }
    }
    return ouvrante;
}

TPlaceCourte placeCourte(std::string_view texte, std::size_t debut, std::string_view valeur) {
    const std::uint16_t loin = TEmplacementPoint::loin;
    const std::uint16_t d = distance(texte, debut, valeur);
    return d == loin || valeur.size() >= loin
               ? TPlaceCourte{loin, 0}
               : TPlaceCourte{d, static_cast<std::uint16_t>(valeur.size())};
}

TEmplacementPoint emplacementPoint(std::string_view texte, std::size_t debut,
                                   const TOuvrantePoint& ouvrante, std::size_t fin, bool avecNom) {
    TEmplacementPoint emplacement{.debut = static_cast<std::uint32_t>(debut),
                                  .fin = static_cast<std::uint32_t>(fin),
                                  .lat = distance(texte, debut, ouvrante.lat),
                                  .lon = distance(texte, debut, ouvrante.lon)};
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
    return emplacement_.lat == TEmplacementPoint::loin ? litOuvrante(enregistrement(), debut()).lat
                                                       : valeur(emplacement_.lat);
}

std::string_view TPoint::lon() const {
    return emplacement_.lon == TEmplacementPoint::loin ? litOuvrante(enregistrement(), debut()).lon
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
    return nomme() ? decodeTexte(nomEcrit()) : std::to_string(ordinal_);
}

std::string_view TPoint::nomEcrit() const {
    if (emplacement_.nom == 0) {
        return {};
    }
    return emplacement_.nom == TEmplacementPoint::loin
               ? contenuNom(lignes())
               : texte_.substr(debut() + emplacement_.nom, emplacement_.nomTaille);
}

TListeFragments TPoint::lignes() const {
    const std::size_t finTag = finOuvranteDuPoint(enregistrement(), emplacement_);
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
