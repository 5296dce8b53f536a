#include "track/valeurs_point.h"

#include "track/balises.h"
#include "track/caracteres.h"
#include "track/nombre.h"
#include "track/texte_xml.h"

#include <algorithm>

namespace {

// Beyond ten thousand kilometres, an elevation is no elevation.
constexpr double altitudeMax = 1e7;

struct TElementBrut {
    std::string_view contenu; // as written, a view into the point's text
    bool suivi = false;       // another element of the same name follows
};

// How an element is named: `<local>`, or with a namespace prefix `<p:local>`: any prefix, or
// only the point's own, that of its opening tag (a file that binds the GPX namespace to a prefix
// writes every element so: `<ns2:trkpt>`, `<ns2:time>`). Its opening and closing tags carry no
// attribute and the same prefix.
struct TNomElement {
    enum class TPrefixes : std::uint8_t { tous, duPoint };
    std::string_view local;
    TPrefixes prefixes = TPrefixes::duPoint;
};

// The prefix, colon included, of the element whose tag begins at `tag` ("" for none). A loop
// of its own: it runs for every point whose times are read, and a name is a few bytes long.
std::string_view prefixeDe(std::string_view tag) {
    for (std::size_t p = 1; p < tag.size(); ++p) {
        const char octet = tag[p];
        if (octet == ':') {
            return tag.substr(1, p);
        }
        if (finDeNom(tag, p)) {
            break;
        }
    }
    return {};
}

// The prefix, colon included ("" for none), of the element that the tag at the start of `tag`
// opens when that element is `nom`, `prefixePoint` being the point's own; nothing when the tag
// is another.
std::optional<std::string_view> prefixeOuvrant(std::string_view tag, TNomElement nom,
                                               std::string_view prefixePoint) {
    std::string_view reste = tag.substr(1);
    std::string_view prefixe;
    if (nom.prefixes == TNomElement::TPrefixes::tous) {
        prefixe = prefixeDe(tag);
    } else if (!prefixePoint.empty() && reste.starts_with(prefixePoint)) {
        prefixe = prefixePoint;
    }
    reste.remove_prefix(prefixe.size());
    if (reste.starts_with(nom.local) && reste.substr(nom.local.size()).starts_with('>')) {
        return prefixe;
    }
    return std::nullopt;
}

bool fermant(std::string_view tag, std::string_view prefixe, std::string_view local) {
    return tag.starts_with("</") && tag.substr(2).starts_with(prefixe) &&
           tag.substr(2 + prefixe.size()).starts_with(local) &&
           tag.substr(2 + prefixe.size() + local.size()).starts_with('>');
}

// The point's first element `nom` outside comments, CDATA sections and the like, over several
// lines if it spreads: the point's lines are one view of the file's text, line ends included. One
// walk from tag to tag, on past the element only to tell whether another follows when
// `suiviCompte`: every point of a file is read when its times are recomputed or its geometry built,
// and a point holds only a few tags.
std::optional<TElementBrut> premierElement(const TPoint& point, TNomElement nom, bool suiviCompte) {
    const std::string_view texte = point.lignes().texte();
    if (texte.empty()) {
        return std::nullopt;
    }
    // The tags are looked for in the whole text, where whole blocks can be marked at once.
    const std::size_t decalage = static_cast<std::size_t>(texte.data() - point.texte().data());
    TMarcheBalises balises(point.texte());
    balises.place(decalage);
    const std::string_view prefixePoint = nom.prefixes == TNomElement::TPrefixes::duPoint
                                              ? prefixeDe(point.texte().substr(point.debut()))
                                              : std::string_view();
    std::optional<std::string_view> prefixe; // of the first element, once it has opened
    std::size_t debut = std::string_view::npos;
    std::size_t fin = std::string_view::npos;
    for (TBalise balise = balises.suivanteAvant(decalage + texte.size());
         balise.debut != std::string_view::npos;
         balise = balises.suivanteAvant(decalage + texte.size())) {
        if (balise.genre == TGenreBalise::passee) {
            continue;
        }
        const std::size_t p = balise.debut - decalage;
        const std::string_view tag = texte.substr(p);
        const char apres = tag.size() > 1 ? tag[1] : '\0';
        if (balise.genre == TGenreBalise::fermante) {
            if (prefixe && fin == std::string_view::npos && fermant(tag, *prefixe, nom.local)) {
                fin = p;
                if (!suiviCompte) {
                    break;
                }
            }
        } else if (nom.prefixes == TNomElement::TPrefixes::tous || apres == nom.local[0] ||
                   (!prefixePoint.empty() && apres == prefixePoint[0])) {
            if (const std::optional<std::string_view> ouvre =
                    prefixeOuvrant(tag, nom, prefixePoint)) {
                if (fin != std::string_view::npos) {
                    return TElementBrut{texte.substr(debut, fin - debut), true};
                }
                if (!prefixe) {
                    prefixe = ouvre;
                    debut = p + 2 + ouvre->size() + nom.local.size();
                }
            }
        }
    }
    if (fin == std::string_view::npos) {
        return std::nullopt;
    }
    return TElementBrut{texte.substr(debut, fin - debut), false};
}

// Elevations are read with any prefix; times without one or with the point's own, those that an
// output leaves out or recomputes.
constexpr TNomElement elementAltitude{.local = "ele", .prefixes = TNomElement::TPrefixes::tous};
constexpr TNomElement elementHeure{.local = "time", .prefixes = TNomElement::TPrefixes::duPoint};

std::optional<std::string> texteDecode(const TPoint& point, TNomElement nom) {
    const std::optional<TElementBrut> element = premierElement(point, nom, false);
    return element ? std::optional(decodeTexte(element->contenu)) : std::nullopt;
}

} // namespace

std::optional<std::string> texteAltitude(const TPoint& point) {
    return texteDecode(point, elementAltitude);
}

std::optional<std::string> texteHeure(const TPoint& point) {
    return texteDecode(point, elementHeure);
}

std::optional<double> altitude(const TPoint& point) {
    const std::optional<TElementBrut> element = premierElement(point, elementAltitude, false);
    if (!element) {
        return std::nullopt;
    }
    // Nearly every file writes the number alone: without an entity or a CDATA section there is
    // nothing to decode, and a million elevations are read without a copy.
    if (element->contenu.find_first_of("&<") == std::string_view::npos) {
        return litNombre(element->contenu, altitudeMax);
    }
    return litNombre(decodeTexte(element->contenu), altitudeMax);
}

std::optional<std::string_view> valeurHeure(const TPoint& point) {
    const std::optional<TElementBrut> element = premierElement(point, elementHeure, true);
    if (!element || element->suivi) {
        return std::nullopt;
    }
    return sansBlancsXml(element->contenu);
}

bool aucuneHeure(const TPoints& points, TPlagePoints plage) {
    const TPlagePoints dedans = plage.dans(points.size());
    for (std::size_t i = dedans.debut; i < dedans.fin; ++i) {
        if (premierElement(points[i], elementHeure, false)) {
            return false;
        }
    }
    return true;
}
