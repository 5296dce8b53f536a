#include "track/structure.h"

#include "track/reperes.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t aucun = UINT32_MAX;

// An element whose start tag has been seen and its end tag not yet.
struct TOuvert {
    std::uint32_t debut = 0; // the "<" of its start tag
    std::string_view nom;
    std::uint32_t segment = aucun; // the group it is, when it holds points
    std::uint32_t trace = aucun;   // the group it is, when it holds those
};

bool caractereDeNom(char octet) {
    return octet != ' ' && octet != '\t' && octet != '\r' && octet != '\n' && octet != '/' &&
           octet != '>';
}

// Just past the end of what opens at `debut` and ends with `fin`; the text's length when it
// never ends.
std::size_t apres(std::string_view texte, std::size_t debut, std::string_view fin) {
    const std::size_t trouve = texte.find(fin, debut);
    return trouve == std::string_view::npos ? texte.size() : trouve + fin.size();
}

// Just past the ">" of the tag that begins at `debut`, passing over quoted values.
std::size_t finBalise(std::string_view texte, std::size_t debut) {
    for (std::size_t p = debut;;) {
        p = texte.find_first_of(">\"'", p);
        if (p == std::string_view::npos) {
            return texte.size();
        }
        if (texte[p] == '>') {
            return p + 1;
        }
        p = texte.find(texte[p], p + 1);
        if (p == std::string_view::npos) {
            return texte.size();
        }
        ++p;
    }
}

// The elements open as the text is walked between the points.
class TPile {
public:
    explicit TPile(std::string_view texte) : texte_(texte), ouvrants_(texte, '<') {}

    // Walks the tags from `debut` to `fin`, telling `ferme(element, fin)` of every element that
    // ends there, while the elements still hold it; whether any "<" stands there.
    template <class TFermeture>
    bool parcours(std::size_t debut, std::size_t fin, const TFermeture& ferme) {
        bool balises = false;
        for (std::size_t p = debut; p < fin;) {
            ouvrants_.place(p);
            const std::size_t q = ouvrants_.suivant();
            if (q == std::string_view::npos || q >= fin) {
                return balises;
            }
            balises = true;
            const std::string_view reste = texte_.substr(q);
            if (reste.starts_with("<!--")) {
                p = apres(texte_, q + 4, "-->");
            } else if (reste.starts_with("<![CDATA[")) {
                p = apres(texte_, q + 9, "]]>");
            } else if (reste.starts_with("<?")) {
                p = apres(texte_, q + 2, "?>");
            } else if (reste.starts_with("<!")) {
                // A document type may hold its declarations between brackets.
                const std::size_t crochet = texte_.find_first_of("[>", q);
                p = crochet != std::string_view::npos && texte_[crochet] == '['
                        ? apres(texte_, apres(texte_, crochet, "]"), ">")
                        : apres(texte_, q, ">");
            } else if (reste.starts_with("</")) {
                const std::size_t finNom = nomJusquA(q + 2);
                p = apres(texte_, finNom, ">");
                termine(texte_.substr(q + 2, finNom - q - 2), q, p, ferme);
            } else if (reste.size() > 1 && caractereDeNom(reste[1])) {
                const std::size_t finNom = nomJusquA(q + 1);
                p = finBalise(texte_, finNom);
                elements.push_back(
                    {static_cast<std::uint32_t>(q), texte_.substr(q + 1, finNom - q - 1)});
                // An empty-element tag (`<trkseg/>`) opens and closes its element.
                if (texte_[p - 1] == '>' && texte_[p - 2] == '/') {
                    ferme(elements.back(), p);
                    elements.pop_back();
                }
            } else {
                p = q + 1;
            }
        }
        return balises;
    }

    // Ends what is still open with the text.
    template <class TFermeture> void termineTout(const TFermeture& ferme) {
        while (!elements.empty()) {
            ferme(elements.back(), texte_.size());
            elements.pop_back();
        }
    }

    std::vector<TOuvert> elements;

private:
    [[nodiscard]] std::size_t nomJusquA(std::size_t debut) const {
        std::size_t p = debut;
        while (p < texte_.size() && caractereDeNom(texte_[p])) {
            ++p;
        }
        return p;
    }

    template <class TFermeture>
    void termine(std::string_view nom, std::size_t debutFermante, std::size_t fin,
                 const TFermeture& ferme) {
        const auto ouvert = std::find_if(elements.rbegin(), elements.rend(),
                                         [nom](const TOuvert& e) { return e.nom == nom; });
        if (ouvert == elements.rend()) {
            return;
        }
        const std::size_t garde = elements.size() - 1 - (ouvert - elements.rbegin());
        while (elements.size() > garde + 1) {
            ferme(elements.back(), debutFermante);
            elements.pop_back();
        }
        ferme(elements.back(), fin);
        elements.pop_back();
    }

    std::string_view texte_;
    // Between two points there are most often only blanks: the next "<" is the next point's,
    // found without a call.
    TReperes ouvrants_;
};

// The stretches of text around the points: the i-th from the end of point i - 1 (the text's
// start for the first) to the start of point i (the text's end after the last, i = n).
std::size_t debutIntervalle(const TPoints& points, std::size_t i) {
    return i == 0 ? 0 : points[i - 1].fin();
}
std::size_t finIntervalle(std::string_view texte, const TPoints& points, std::size_t i) {
    return i == points.size() ? texte.size() : points[i].debut();
}

// Walks the text between the points, calling `auPoint(i)` with the open elements at each point.
// Returns the stretches that hold a "<": most hold only blanks, which change no element, and a
// second walk need see only these.
template <class TFermeture, class TAuPoint>
std::vector<std::uint32_t> parcoursPoints(std::string_view texte, const TPoints& points,
                                          TPile& pile, const TFermeture& ferme,
                                          const TAuPoint& auPoint) {
    std::vector<std::uint32_t> avecBalises;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        if (pile.parcours(debutIntervalle(points, i), finIntervalle(texte, points, i), ferme)) {
            avecBalises.push_back(static_cast<std::uint32_t>(i));
        }
        if (i < points.size()) {
            auPoint(i);
        }
    }
    pile.termineTout(ferme);
    return avecBalises;
}

// Walks the stretches `avecBalises` again, as parcoursPoints found them.
template <class TFermeture>
void reparcoursPoints(std::string_view texte, const TPoints& points,
                      const std::vector<std::uint32_t>& avecBalises, TPile& pile,
                      const TFermeture& ferme) {
    for (const std::uint32_t i : avecBalises) {
        pile.parcours(debutIntervalle(points, i), finIntervalle(texte, points, i), ferme);
    }
    pile.termineTout(ferme);
}

// A group found, with the start tag of its element (none for the text itself).
struct TGroupeTrouve {
    TGroupe groupe;
    std::uint32_t balise = aucun;
    std::string_view nom;
};

// The start tags of the groups' elements, each with its group's index, sorted.
std::vector<std::pair<std::uint32_t, std::uint32_t>>
balises(const std::vector<TGroupeTrouve>& groupes) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> resultat;
    resultat.reserve(groupes.size());
    for (std::size_t g = 0; g < groupes.size(); ++g) {
        resultat.emplace_back(groupes[g].balise, static_cast<std::uint32_t>(g));
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

bool dans(const TGroupe& groupe, std::size_t debut, std::size_t fin) {
    return groupe.debut <= debut && fin <= groupe.fin;
}

} // namespace

std::size_t debutDeLigne(std::string_view texte, std::size_t position) {
    std::size_t debut = position;
    while (debut > 0 && (texte[debut - 1] == ' ' || texte[debut - 1] == '\t')) {
        --debut;
    }
    const bool debutLigne = debut == 0 || texte[debut - 1] == '\n' || texte[debut - 1] == '\r' ||
                            texte[debut - 1] == '>';
    return debutLigne ? debut : position;
}

TStructure analyseStructure(std::string_view texte, const TPoints& points) {
    const auto taille = static_cast<std::uint32_t>(texte.size());
    std::vector<TGroupeTrouve> segments;
    std::vector<TGroupeTrouve> traces;
    std::vector<std::uint32_t> parentsTraces; // the start tags of the tracks' parents
    bool imbriques = false;
    TOuvert texteEntier; // stands for the text itself, which holds what nothing else holds
    TOuvert dessusTexte; // and for what would hold the text
    const auto groupe = [&](TOuvert* element) -> TGroupeTrouve {
        if (element == &texteEntier || element == &dessusTexte) {
            return {{0, taille, 0}, aucun, {}};
        }
        return {{static_cast<std::uint32_t>(debutDeLigne(texte, element->debut)), taille, 0},
                element->debut,
                element->nom};
    };

    // First the groups that hold points, and where they end.
    TPile pile(texte);
    const auto ferme = [&](const TOuvert& element, std::size_t fin) {
        if (element.segment != aucun) {
            segments[element.segment].groupe.fin = static_cast<std::uint32_t>(fin);
        }
        if (element.trace != aucun) {
            traces[element.trace].groupe.fin = static_cast<std::uint32_t>(fin);
        }
    };
    const std::vector<std::uint32_t> avecBalises =
        parcoursPoints(texte, points, pile, ferme, [&](std::size_t i) {
            auto& ouverts = pile.elements;
            const std::size_t n = ouverts.size();
            TOuvert* parent = n >= 1 ? &ouverts[n - 1] : &texteEntier;
            TOuvert* grandParent = n >= 2 ? &ouverts[n - 2] : n == 1 ? &texteEntier : &dessusTexte;
            if (parent->segment != aucun && parent->segment + 1 == segments.size()) {
                return;
            }
            // Points of one element on either side of another element's points: one is inside
            // the other.
            imbriques = imbriques || parent->segment != aucun;
            parent->segment = static_cast<std::uint32_t>(segments.size());
            segments.push_back(groupe(parent));
            segments.back().groupe.premier = static_cast<std::uint32_t>(i);
            if (grandParent->trace != aucun && grandParent->trace + 1 == traces.size()) {
                return;
            }
            imbriques = imbriques || grandParent->trace != aucun;
            grandParent->trace = static_cast<std::uint32_t>(traces.size());
            traces.push_back(groupe(grandParent));
            parentsTraces.push_back(n >= 3 ? ouverts[n - 3].debut : aucun);
        });
    TStructure structure;

    // Then their empty siblings: the elements of the same name in the same parent (an empty
    // track segment beside a full one).
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> balisesTraces = balises(traces);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> balisesSegments = balises(segments);
    std::sort(parentsTraces.begin(), parentsTraces.end());
    const auto indexDe = [](const std::vector<std::pair<std::uint32_t, std::uint32_t>>& balises,
                            std::uint32_t balise) {
        const auto trouve =
            std::lower_bound(balises.begin(), balises.end(), std::pair(balise, std::uint32_t{0}));
        return trouve == balises.end() || trouve->first != balise ? aucun : trouve->second;
    };
    std::vector<TGroupeTrouve> segmentsVides;
    std::vector<TGroupeTrouve> tracesVides;
    TPile pileVides(texte);
    reparcoursPoints(
        texte, points, avecBalises, pileVides, [&](const TOuvert& element, std::size_t fin) {
            const auto& ouverts = pileVides.elements;
            const std::uint32_t parent =
                ouverts.size() >= 2 ? ouverts[ouverts.size() - 2].debut : aucun;
            TGroupeTrouve trouve{{static_cast<std::uint32_t>(debutDeLigne(texte, element.debut)),
                                  static_cast<std::uint32_t>(fin), 0},
                                 element.debut,
                                 element.nom};
            if (const std::uint32_t trace = indexDe(balisesTraces, parent);
                trace != aucun && indexDe(balisesSegments, element.debut) == aucun &&
                element.nom == segments[traces[trace].groupe.premier].nom) {
                segmentsVides.push_back(trouve);
            } else if (!traces.empty() && indexDe(balisesTraces, element.debut) == aucun &&
                       std::binary_search(parentsTraces.begin(), parentsTraces.end(), parent) &&
                       element.nom == traces.front().nom) {
                tracesVides.push_back(trouve);
            }
        });
    segments.insert(segments.end(), segmentsVides.begin(), segmentsVides.end());
    traces.insert(traces.end(), tracesVides.begin(), tracesVides.end());
    const auto parDebut = [](const TGroupeTrouve& a, const TGroupeTrouve& b) {
        return a.groupe.debut < b.groupe.debut ||
               (a.groupe.debut == b.groupe.debut && a.groupe.fin > b.groupe.fin);
    };
    std::sort(segments.begin(), segments.end(), parDebut);
    std::sort(traces.begin(), traces.end(), parDebut);

    // Each member belongs to the group that it stands in; the groups of one level must not
    // stand in one another.
    std::size_t point = 0;
    for (TGroupeTrouve& segment : segments) {
        while (point < points.size() && points[point].debut() < segment.groupe.debut) {
            ++point;
        }
        segment.groupe.premier = static_cast<std::uint32_t>(point);
        while (point < points.size() &&
               dans(segment.groupe, points[point].debut(), points[point].fin())) {
            ++point;
        }
        structure.segments.push_back(segment.groupe);
    }
    std::size_t membre = 0;
    for (TGroupeTrouve& trace : traces) {
        while (membre < segments.size() && segments[membre].groupe.debut < trace.groupe.debut) {
            ++membre;
        }
        trace.groupe.premier = static_cast<std::uint32_t>(membre);
        while (membre < segments.size() &&
               dans(trace.groupe, segments[membre].groupe.debut, segments[membre].groupe.fin)) {
            ++membre;
        }
        structure.traces.push_back(trace.groupe);
    }
    const auto disjoints = [](const std::vector<TGroupe>& groupes) {
        return std::adjacent_find(groupes.begin(), groupes.end(),
                                  [](const TGroupe& a, const TGroupe& b) {
                                      return b.debut < a.fin;
                                  }) == groupes.end();
    };
    // Every member in the group that it is counted in: its first and its last one, since
    // members and groups follow one another.
    const auto membresDedans = [](const std::vector<TGroupe>& groupes, std::size_t membres,
                                  const auto& tient) {
        for (std::size_t g = 0; g < groupes.size(); ++g) {
            const std::size_t fin = g + 1 < groupes.size() ? groupes[g + 1].premier : membres;
            if ((g == 0 && groupes[g].premier != 0) ||
                (fin > groupes[g].premier &&
                 (!tient(groupes[g], groupes[g].premier) || !tient(groupes[g], fin - 1)))) {
                return false;
            }
        }
        return true;
    };
    const bool pointsDedans =
        membresDedans(structure.segments, points.size(), [&](const TGroupe& g, std::size_t i) {
            return dans(g, points[i].debut(), points[i].fin());
        });
    const bool segmentsDedans = membresDedans(
        structure.traces, structure.segments.size(), [&](const TGroupe& g, std::size_t i) {
            return dans(g, structure.segments[i].debut, structure.segments[i].fin);
        });
    structure.groupesImbriques = imbriques || !disjoints(structure.segments) ||
                                 !disjoints(structure.traces) || !pointsDedans || !segmentsDedans;
    return structure;
}
