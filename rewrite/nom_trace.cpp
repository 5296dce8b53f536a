#include "rewrite/nom_trace.h"

#include "rewrite/lignes.h"
#include "track/balises.h"
#include "track/caracteres.h"
#include "track/membres.h"
#include "track/texte_xml.h"

#include <algorithm>

namespace {

// Whether the text is written in UTF-8 as XML reads it: its declaration, after a byte order mark,
// names that encoding, or none.
bool enUtf8(std::string_view texte) {
    constexpr std::string_view marque = "\xEF\xBB\xBF";
    constexpr std::string_view debut = "<?xml";
    if (texte.starts_with(marque)) {
        texte.remove_prefix(marque.size());
    }
    const std::size_t finDeclaration = texte.find("?>");
    if (!texte.starts_with(debut) || finDeclaration == std::string_view::npos ||
        !blancXml(texte[debut.size()])) {
        return true;
    }
    const std::string_view declaration = texte.substr(0, finDeclaration);
    constexpr std::string_view cle = "encoding";
    std::size_t p = declaration.find(cle);
    if (p == std::string_view::npos) {
        return true;
    }
    p += cle.size();
    const auto passeBlancs = [&] {
        while (p < declaration.size() && blancXml(declaration[p])) {
            ++p;
        }
    };
    passeBlancs();
    if (p == declaration.size() || declaration[p] != '=') {
        return true;
    }
    ++p;
    passeBlancs();
    if (p == declaration.size() || (declaration[p] != '"' && declaration[p] != '\'')) {
        return true;
    }
    const std::size_t fin = declaration.find(declaration[p], p + 1);
    std::string nom(declaration.substr(p + 1, fin - p - 1));
    std::transform(nom.begin(), nom.end(), nom.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return nom == "utf-8" || nom == "utf8";
}

// UTF-8 text with each character beyond ASCII written as a character reference.
std::string enReferences(std::string_view texte) {
    std::string resultat;
    for (std::size_t p = 0; p < texte.size();) {
        const std::optional<TCaractere> caractere = caractereAuDebut(texte.substr(p));
        if (caractere && caractere->code >= 0x80) {
            resultat += "&#" + std::to_string(static_cast<std::uint32_t>(caractere->code)) + ";";
            p += caractere->taille;
        } else {
            resultat += texte[p++];
        }
    }
    return resultat;
}

// The name of the element whose tag opens at `debut` (its "<"), prefix included.
std::string_view nomBalise(std::string_view texte, std::size_t debut) {
    std::size_t fin = debut + 1;
    while (fin < texte.size() && caractereDeNom(texte[fin])) {
        ++fin;
    }
    return texte.substr(debut + 1, fin - debut - 1);
}

// The retouche of the name element whose start tag opens at `debut` and ends at `fin`, with the
// qualified name `nom`, which must close before `limite`; none when it does not.
std::optional<TRetouche> retoucheNomTrouve(std::string_view texte, std::size_t fin,
                                           std::string_view nom, std::size_t limite,
                                           std::string_view ajout) {
    const std::string_view seul = ajout.substr(1);
    if (baliseVide(texte, fin)) {
        return TRetouche{texte.substr(fin - 2, 2),
                         ">" + std::string(seul) + "</" + std::string(nom) + ">"};
    }
    const std::size_t fermant = chercheNom(texte, "</" + std::string(nom), fin);
    if (fermant == std::string_view::npos || fermant >= limite) {
        return std::nullopt;
    }
    const std::string_view contenu = texte.substr(fin, fermant - fin);
    const std::size_t dernier = contenu.find_last_not_of(" \t\r\n");
    if (dernier == std::string_view::npos || texteVide(contenu)) {
        return TRetouche{texte.substr(fin - 1, 1), ">" + std::string(seul)};
    }
    // At the end of its text: after a CDATA section or a reference, the addition is text of
    // its own beside them, and the line ends that may stand before the end tag stay after it.
    return TRetouche{contenu.substr(dernier, 1), contenu[dernier] + std::string(ajout)};
}

// The retouche that adds `ajout` to the name of the track or route whose element's line begins
// at `debut`, its first member (a segment or a point) at `limite`; none when no such element
// begins there.
std::optional<TRetouche> retoucheNom(std::string_view texte, std::size_t debut, std::size_t limite,
                                     std::string_view ajout) {
    const std::size_t ouvrant = texte.find('<', debut);
    if (ouvrant >= limite) {
        return std::nullopt;
    }
    const std::string_view element = nomBalise(texte, ouvrant);
    const std::size_t deuxPoints = element.find(':');
    const std::string_view prefixe = deuxPoints == std::string_view::npos
                                         ? std::string_view()
                                         : element.substr(0, deuxPoints + 1);
    const std::string_view local = element.substr(prefixe.size());
    const std::size_t finElement = finOuvrante(texte, ouvrant);
    if ((local != "trk" && local != "rte") || texte[finElement - 1] != '>' ||
        baliseVide(texte, finElement)) {
        return std::nullopt;
    }
    const std::string nom = std::string(prefixe) + "name";
    TMarcheBalises balises(texte);
    balises.place(finElement);
    int profondeur = 0;
    for (TBalise balise = balises.suivanteAvant(limite); balise.debut != std::string_view::npos;
         balise = balises.suivanteAvant(limite)) {
        if (balise.genre == TGenreBalise::passee) {
            continue;
        }
        if (balise.genre == TGenreBalise::fermante) {
            if (profondeur-- == 0) {
                break;
            }
            continue;
        }
        const std::size_t fin = finOuvrante(texte, balise.debut);
        balises.place(fin);
        if (profondeur == 0 && nomBalise(texte, balise.debut) == nom) {
            return retoucheNomTrouve(texte, fin, nom, limite, ajout);
        }
        if (!baliseVide(texte, fin)) {
            ++profondeur;
        }
    }
    // Indented as the line that follows the opening tag, when it ends its line: the first
    // segment's line, whose blanks stand in the segment's text.
    std::size_t p = finElement;
    while (p < limite && blanc(texte[p])) {
        ++p;
    }
    std::string_view indentation;
    if (p < limite && (texte[p] == '\r' || texte[p] == '\n')) {
        p += texte.substr(p).starts_with("\r\n") ? 2 : 1;
        const std::size_t debutIndentation = p;
        while (p < texte.size() && blanc(texte[p])) {
            ++p;
        }
        indentation = texte.substr(debutIndentation, p - debutIndentation);
    }
    return TRetouche{texte.substr(finElement - 1, 1),
                     ">" + std::string(finDeLigne) + std::string(indentation) + "<" + nom + ">" +
                         std::string(ajout.substr(1)) + "</" + nom + ">"};
}

} // namespace

std::string ajoutAuNom(std::string_view texte, const std::optional<TPoint>& depart, bool inverse) {
    const bool utf8 = enUtf8(texte);
    const auto mots = [&](std::string_view utf) {
        return utf8 ? std::string(utf) : enReferences(utf);
    };
    if (!depart) {
        return inverse ? mots(" (inversée)") : std::string();
    }
    std::string ajout = mots(" (départ\u00A0: ");
    ajout += depart->nomme() ? std::string(sansBlancsXml(depart->nomEcrit())) : depart->nom();
    ajout += mots(inverse ? ", inversée)" : ")");
    return ajout;
}

std::vector<TRetouche> retouchesNoms(const TListePoints& liste, const TTrace& autour,
                                     std::optional<std::size_t> depart, bool inverse) {
    const TPoints& points = liste.points;
    const TMembres segments(autour.segments, points.size());
    const TMembres traces(autour.traces, autour.segments.size());
    const std::string ajout =
        ajoutAuNom(autour.texte, depart ? std::optional(points[*depart]) : std::nullopt, inverse);
    std::vector<TRetouche> retouches;
    const auto nomme = [&](const TGroupe& groupe, std::size_t limite) {
        std::optional<TRetouche> retouche = retoucheNom(autour.texte, groupe.debut, limite, ajout);
        const bool trouvee = retouche.has_value();
        if (trouvee) {
            retouches.push_back(*std::move(retouche));
        }
        return trouvee;
    };
    const std::size_t premiere = depart ? traces.groupeDe(segments.groupeDe(*depart)) : 0;
    const std::size_t derniere = depart ? premiere + 1 : autour.traces.size();
    for (std::size_t t = premiere; t < derniere; ++t) {
        std::size_t s = traces.premier(t);
        while (s < traces.fin(t) && segments.vide(s)) {
            ++s;
        }
        if (s == traces.fin(t) ||
            nomme(autour.traces[t], autour.segments[traces.premier(t)].debut)) {
            continue;
        }
        // A new start writes its points in the first route, a reversal reverses each.
        for (const std::size_t fin = depart ? s + 1 : traces.fin(t); s < fin; ++s) {
            if (!segments.vide(s)) {
                (void)nomme(autour.segments[s], points[segments.premier(s)].debut());
            }
        }
    }
    return retouches;
}
