#include "track/balises.h"

#include "track/recherche.h"
#include "track/reperes.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr std::size_t rien = std::string_view::npos;

// Just past the first `fin` from `debut`; the text's length without one.
std::size_t apres(std::string_view texte, std::size_t debut, std::string_view fin) {
    const std::size_t trouve = texte.find(fin, debut);
    return trouve == rien ? texte.size() : trouve + fin.size();
}

// Where the quoted value that opens with the quote at `p` closes; the text's length when it
// never does.
std::size_t guillemetFermant(std::string_view texte, std::size_t p) {
    return std::min(texte.find(texte[p], p + 1), texte.size());
}

// The end of a tag from `p`, byte by byte, `guillemet` the quote of the value that `p` stands
// in ('\0': none). For the tags that hold a single quote.
std::size_t finOuvranteOctetParOctet(std::string_view texte, std::size_t p, char guillemet) {
    for (; p < texte.size(); ++p) {
        const char octet = texte[p];
        if (octet == '<') {
            return p;
        }
        if (guillemet != '\0') {
            guillemet = octet == guillemet ? '\0' : guillemet;
        } else if (octet == '>') {
            return p + 1;
        } else if (octet == '"' || octet == '\'') {
            guillemet = octet;
        }
    }
    return texte.size();
}

// Just past the ">" of the declaration whose name begins at `p` (after its "<!"), passing over
// its quoted strings and, `avecSousEnsemble`, over the internal subset of a document type
// between brackets: the declarations, comments and processing instructions there. A declaration
// in the subset holds no subset of its own.
std::size_t finDeclaration(std::string_view texte, std::size_t p, bool avecSousEnsemble) {
    for (; p < texte.size(); ++p) {
        const char octet = texte[p];
        if (octet == '"' || octet == '\'') {
            p = guillemetFermant(texte, p);
        } else if (octet == '>') {
            return p + 1;
        } else if (octet == '[' && avecSousEnsemble) {
            for (++p; p < texte.size() && texte[p] != ']'; ++p) {
                if (texte[p] == '"' || texte[p] == '\'') {
                    p = guillemetFermant(texte, p);
                } else if (texte[p] == '<') {
                    const std::string_view reste = texte.substr(p);
                    if (reste.starts_with("<!--")) {
                        p = apres(texte, p + 4, "-->") - 1;
                    } else if (reste.starts_with("<?")) {
                        p = apres(texte, p + 2, "?>") - 1;
                    } else if (reste.starts_with("<!")) {
                        p = finDeclaration(texte, p + 2, false) - 1;
                    }
                }
            }
        }
    }
    return texte.size();
}

} // namespace

std::size_t finOuvrante(std::string_view texte, std::size_t debut) {
    return finOuvrante(texte, debut + 1, '\0');
}

// Sixteen bytes at a time: a tag's double quotes pair up, so the bytes within its values are
// those after an odd number of quotes, and the first ">" outside them is found from the marks
// alone. Single quotes are rare: a tag that holds one before its end is walked byte by byte
// from there.
std::size_t finOuvrante(std::string_view texte, std::size_t depuis, char guillemet) {
    if (guillemet == '\'') {
        return finOuvranteOctetParOctet(texte, depuis, guillemet);
    }
    const char* const octets = texte.data();
    bool dedans = guillemet == '"'; // the bytes from `p` stand within a value in double quotes
    for (std::size_t p = depuis; p < texte.size(); p += 16) {
        const std::size_t taille = std::min<std::size_t>(16, texte.size() - p);
        const std::uint32_t guillemets = marqueSeize(octets + p, taille, '"');
        // A bit for each byte after an odd number of quotes: from the quote that opens a value
        // up to the one that closes it.
        std::uint32_t entre = guillemets;
        entre ^= entre << 1U;
        entre ^= entre << 2U;
        entre ^= entre << 4U;
        entre ^= entre << 8U;
        if (dedans) {
            entre = ~entre;
        }
        const std::uint32_t arrets =
            (marqueSeize(octets + p, taille, '>') & ~entre) | marqueSeize(octets + p, taille, '<');
        const std::uint32_t simples = marqueSeize(octets + p, taille, '\'');
        if (simples != 0 && (arrets == 0 || std::countr_zero(simples) < std::countr_zero(arrets))) {
            return finOuvranteOctetParOctet(texte, p, dedans ? '"' : '\0');
        }
        if (arrets != 0) {
            const std::size_t q = p + static_cast<std::size_t>(std::countr_zero(arrets));
            return octets[q] == '>' ? q + 1 : q;
        }
        dedans = dedans != ((std::popcount(guillemets) & 1) != 0);
    }
    return texte.size();
}

std::size_t finNonElement(std::string_view texte, std::size_t debut) {
    const std::string_view reste = texte.substr(debut);
    if (reste.starts_with("<!--")) {
        return apres(texte, debut + 4, "-->");
    }
    if (reste.starts_with("<![CDATA[")) {
        return apres(texte, debut + 9, "]]>");
    }
    if (reste.starts_with("<?")) {
        return apres(texte, debut + 2, "?>");
    }
    if (reste.starts_with("<!")) {
        return finDeclaration(texte, debut + 2, true);
    }
    return rien;
}

bool ouvreSection(std::string_view texte, std::size_t position) {
    const std::string_view reste = texte.substr(position);
    return reste.starts_with("<!--") || reste.starts_with("<![CDATA[");
}

namespace {

// The motif is looked for with the fast search; only the tags between the place and the match
// are looked at, each once, for what might hide the match. A match that does not `convient` is
// passed over.
template <class TConvient>
std::size_t chercheSi(std::string_view texte, std::string_view motif, std::size_t depuis,
                      const TConvient& convient) {
    std::size_t trouve = cherche(texte, motif, depuis);
    // A section that opens just before the place hides what the place begins.
    std::size_t p = depuis > 0 && texte[depuis - 1] == '<' ? depuis - 1 : depuis;
    while (trouve != rien) {
        const std::size_t balise = texte.substr(0, trouve).find('<', p);
        if (balise == rien) {
            if (convient(trouve)) {
                return trouve;
            }
            p = trouve + 1;
            trouve = cherche(texte, motif, p);
            continue;
        }
        const std::size_t fin = finNonElement(texte, balise);
        p = fin == rien ? balise + 1 : fin;
        if (trouve < p) {
            trouve = cherche(texte, motif, p);
        }
    }
    return rien;
}

} // namespace

std::size_t chercheHorsNonElements(std::string_view texte, std::string_view motif,
                                   std::size_t depuis) {
    return chercheSi(texte, motif, depuis, [](std::size_t) { return true; });
}

std::size_t chercheNom(std::string_view texte, std::string_view motif, std::size_t depuis) {
    return chercheSi(texte, motif, depuis,
                     [&](std::size_t trouve) { return finDeNom(texte, trouve + motif.size()); });
}
