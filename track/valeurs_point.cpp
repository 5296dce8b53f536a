#include "track/valeurs_point.h"

#include "track/fragments.h"
#include "track/nombre.h"
#include "track/texte_xml.h"

namespace {

// Beyond ten thousand kilometres, an elevation is no elevation.
constexpr double altitudeMax = 1e7;

struct TElementBrut {
    std::string_view contenu; // as written, a view into the point's text
    bool suivi = false;       // another element of the same name follows
};

// The point's first element `ouvrant`...`fermant` outside comments and CDATA sections, over
// several lines if it spreads: the point's lines are one view of the file's text, line ends
// included. One walk from tag to tag, on past the element only to tell whether another follows
// when `suiviCompte`: every point of a file is read when its times are recomputed or its
// geometry built, and a point holds only a few tags.
std::optional<TElementBrut> premierElement(const TPoint& point, std::string_view ouvrant,
                                           std::string_view fermant, bool suiviCompte) {
    const std::string_view texte = point.lignes().texte();
    std::size_t debut = std::string_view::npos;
    std::size_t fin = std::string_view::npos;
    for (std::size_t p = texte.find('<'); p != std::string_view::npos; p = texte.find('<', p)) {
        const std::string_view tag = texte.substr(p);
        if (tag.starts_with(ouvrant)) {
            if (fin != std::string_view::npos) {
                return TElementBrut{texte.substr(debut, fin - debut), true};
            }
            if (debut == std::string_view::npos) {
                debut = p + ouvrant.size();
            }
        } else if (tag.starts_with(fermant) && debut != std::string_view::npos &&
                   fin == std::string_view::npos) {
            fin = p;
            if (!suiviCompte) {
                break;
            }
        } else if (ouvreSection(texte, p)) {
            p = finSection(texte, p);
            continue;
        }
        ++p;
    }
    if (fin == std::string_view::npos) {
        return std::nullopt;
    }
    return TElementBrut{texte.substr(debut, fin - debut), false};
}

std::optional<std::string> texteDecode(const TPoint& point, std::string_view ouvrant,
                                       std::string_view fermant) {
    const std::optional<TElementBrut> element = premierElement(point, ouvrant, fermant, false);
    return element ? std::optional(decodeTexte(element->contenu)) : std::nullopt;
}

bool blancXml(char octet) {
    return octet == ' ' || octet == '\t' || octet == '\r' || octet == '\n';
}

std::string_view sansBlancsAutour(std::string_view texte) {
    while (!texte.empty() && blancXml(texte.front())) {
        texte.remove_prefix(1);
    }
    while (!texte.empty() && blancXml(texte.back())) {
        texte.remove_suffix(1);
    }
    return texte;
}

} // namespace

std::optional<std::string> texteAltitude(const TPoint& point) {
    return texteDecode(point, "<ele>", "</ele>");
}

std::optional<std::string> texteHeure(const TPoint& point) {
    return texteDecode(point, "<time>", "</time>");
}

std::optional<double> altitude(const TPoint& point) {
    const std::optional<TElementBrut> element = premierElement(point, "<ele>", "</ele>", false);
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
    const std::optional<TElementBrut> element = premierElement(point, "<time>", "</time>", true);
    if (!element || element->suivi) {
        return std::nullopt;
    }
    return sansBlancsAutour(element->contenu);
}
