#include "track/structure.h"

#include "track/balises.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace {

constexpr std::uint32_t aucun = UINT32_MAX;

// An element whose start tag has been seen and its end tag not yet.
struct TOuvert {
    std::uint32_t debut = 0; // the "<" of its start tag
    std::string_view nom;
    std::uint32_t segment = aucun; // the group it is, when it holds points
    std::uint32_t trace = aucun;   // the group it is, when it holds those
};

// The elements open as the text is walked between the points.
class TPile {
public:
    explicit TPile(std::string_view texte) : texte_(texte), balises_(texte) {}

    // Walks the tags from `debut` to `fin`, telling `ferme(element, fin)` of every element that
    // ends there, while the elements still hold it; whether any "<" stands there.
    template <class TFermeture>
    bool parcours(std::size_t debut, std::size_t fin, const TFermeture& ferme) {
        bool balises = false;
        balises_.place(debut);
        for (TBalise balise = balises_.suivanteAvant(fin); balise.debut != std::string_view::npos;
             balise = balises_.suivanteAvant(fin)) {
            balises = true;
            const std::size_t q = balise.debut;
            if (balise.genre == TGenreBalise::fermante) {
                const std::size_t finNom = finDuNom(q + 2);
                const std::size_t finTag = finOuvrante(texte_, q);
                balises_.place(finTag);
                termine(texte_.substr(q + 2, finNom - q - 2), q, finTag, ferme);
            } else if (balise.genre == TGenreBalise::ouvrante && !finDeNom(texte_, q + 1)) {
                const std::size_t finNom = finDuNom(q + 1);
                const std::size_t finTag = finOuvrante(texte_, q);
                balises_.place(finTag);
                ouvre({static_cast<std::uint32_t>(q), texte_.substr(q + 1, finNom - q - 1)});
                // An empty-element tag (`<trkseg/>`) opens and closes its element.
                if (baliseVide(texte_, finTag)) {
                    fermeDernier(ferme, finTag);
                }
            }
        }
        return balises;
    }

    // Ends what is still open with the text.
    template <class TFermeture> void termineTout(const TFermeture& ferme) {
        while (!elements.empty()) {
            fermeDernier(ferme, texte_.size());
        }
    }

    std::vector<TOuvert> elements;

private:
    // Where the name that begins at `debut` ends: a tag's name runs on to a blank, "/" or ">".
    [[nodiscard]] std::size_t finDuNom(std::size_t debut) const {
        std::size_t p = debut;
        while (!finDeNom(texte_, p)) {
            ++p;
        }
        return p;
    }

    void ouvre(const TOuvert& element) {
        elements.push_back(element);
        ++ouvertsDuNom_[element.nom];
    }

    template <class TFermeture> void fermeDernier(const TFermeture& ferme, std::size_t fin) {
        ferme(elements.back(), fin);
        --ouvertsDuNom_[elements.back().nom];
        elements.pop_back();
    }

    // An end tag without an open element of its name is passed over at once: looking for one
    // through all the open elements, at each of many such tags, would take a time that grows
    // with the square of the text.
    template <class TFermeture>
    void termine(std::string_view nom, std::size_t debutFermante, std::size_t fin,
                 const TFermeture& ferme) {
        if (const auto ouverts = ouvertsDuNom_.find(nom);
            ouverts == ouvertsDuNom_.end() || ouverts->second == 0) {
            return;
        }
        while (elements.back().nom != nom) {
            fermeDernier(ferme, debutFermante);
        }
        fermeDernier(ferme, fin);
    }

    std::string_view texte_;
    // Between two points there are most often only blanks: the next "<" is the next point's,
    // found without a call.
    TMarcheBalises balises_;
    std::unordered_map<std::string_view, std::uint32_t> ouvertsDuNom_;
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

// The groups of the text: those that hold points as the first walk finds them, with the start
// tags of the tracks' parents and the stretches that hold tags; then, the second walk done,
// their empty siblings too. And the first faults seen on the way: the first point whose group
// stands within another's, and the first held by elements of other names than the first
// point's.
struct TGroupesTrouves {
    std::vector<TGroupeTrouve> segments;
    std::vector<TGroupeTrouve> traces;
    std::vector<std::uint32_t> parentsTraces; // sorted once the walk is done
    std::vector<std::uint32_t> avecBalises;
    std::optional<std::size_t> imbrique;
    std::optional<TPointsMalPlaces> differents;
};

// The fault of the point `i` held by `parent` within `grandParent`, elements of other names than
// those that hold the first point.
TPointsMalPlaces groupesDifferents(std::size_t i, const TOuvert& parent, const TOuvert& grandParent,
                                   const TGroupeTrouve& premierSegment,
                                   const TGroupeTrouve& premiereTrace) {
    return TPointsMalPlaces{.raison = TPointsMalPlaces::TRaison::groupesDifferents,
                            .lieu = {.point = static_cast<std::uint32_t>(i + 1),
                                     .parent = std::string(parent.nom),
                                     .grandParent = std::string(grandParent.nom)},
                            .premier = {.point = premierSegment.groupe.premier + 1,
                                        .parent = std::string(premierSegment.nom),
                                        .grandParent = std::string(premiereTrace.nom)}};
}

// The first walk: the elements that hold points (a point's parent, a segment) and those that
// hold them (its grandparent, a track), and where each ends.
TGroupesTrouves groupesDesPoints(std::string_view texte, const TPoints& points) {
    const auto taille = static_cast<std::uint32_t>(texte.size());
    TGroupesTrouves trouves;
    std::vector<TGroupeTrouve>& segments = trouves.segments;
    std::vector<TGroupeTrouve>& traces = trouves.traces;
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
    TPile pile(texte);
    const auto ferme = [&](const TOuvert& element, std::size_t fin) {
        if (element.segment != aucun) {
            segments[element.segment].groupe.fin = static_cast<std::uint32_t>(fin);
        }
        if (element.trace != aucun) {
            traces[element.trace].groupe.fin = static_cast<std::uint32_t>(fin);
        }
    };
    trouves.avecBalises = parcoursPoints(texte, points, pile, ferme, [&](std::size_t i) {
        auto& ouverts = pile.elements;
        const std::size_t n = ouverts.size();
        TOuvert* parent = n >= 1 ? &ouverts[n - 1] : &texteEntier;
        TOuvert* grandParent = n >= 2 ? &ouverts[n - 2] : n == 1 ? &texteEntier : &dessusTexte;
        if (parent->segment != aucun && parent->segment + 1 == segments.size()) {
            return;
        }
        // Points of one element on either side of another element's points: one is inside the
        // other.
        if (parent->segment != aucun) {
            trouves.imbrique = trouves.imbrique.value_or(i);
        }
        parent->segment = static_cast<std::uint32_t>(segments.size());
        segments.push_back(groupe(parent));
        segments.back().groupe.premier = static_cast<std::uint32_t>(i);
        if (grandParent->trace == aucun || grandParent->trace + 1 != traces.size()) {
            if (grandParent->trace != aucun) {
                trouves.imbrique = trouves.imbrique.value_or(i);
            }
            grandParent->trace = static_cast<std::uint32_t>(traces.size());
            traces.push_back(groupe(grandParent));
            trouves.parentsTraces.push_back(n >= 3 ? ouverts[n - 3].debut : aucun);
        }
        if (!trouves.differents &&
            (parent->nom != segments.front().nom || grandParent->nom != traces.front().nom)) {
            trouves.differents =
                groupesDifferents(i, *parent, *grandParent, segments.front(), traces.front());
        }
    });
    std::sort(trouves.parentsTraces.begin(), trouves.parentsTraces.end());
    return trouves;
}

// The group's index whose element's start tag is `balise`, in `balises` (see balises()); none
// when no group's is.
std::uint32_t indexDe(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& balises,
                      std::uint32_t balise) {
    const auto trouve =
        std::lower_bound(balises.begin(), balises.end(), std::pair(balise, std::uint32_t{0}));
    return trouve == balises.end() || trouve->first != balise ? aucun : trouve->second;
}

// The second walk: the empty siblings of the groups, elements of the same name in the same
// parent (an empty track segment beside a full one), added to them; then each level in file
// order.
void ajouteGroupesVides(std::string_view texte, const TPoints& points, TGroupesTrouves& trouves) {
    std::vector<TGroupeTrouve>& segments = trouves.segments;
    std::vector<TGroupeTrouve>& traces = trouves.traces;
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> balisesTraces = balises(traces);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> balisesSegments = balises(segments);
    std::vector<TGroupeTrouve> segmentsVides;
    std::vector<TGroupeTrouve> tracesVides;
    TPile pile(texte);
    reparcoursPoints(
        texte, points, trouves.avecBalises, pile, [&](const TOuvert& element, std::size_t fin) {
            const auto& ouverts = pile.elements;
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
                       std::binary_search(trouves.parentsTraces.begin(),
                                          trouves.parentsTraces.end(), parent) &&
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
}

// The groups with their members: each member belongs to the group that it stands in (the
// groups and the members in file order).
TStructure groupesEtMembres(const TPoints& points, TGroupesTrouves& trouves) {
    TStructure structure;
    std::size_t point = 0;
    for (TGroupeTrouve& segment : trouves.segments) {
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
    const std::vector<TGroupeTrouve>& segments = trouves.segments;
    for (TGroupeTrouve& trace : trouves.traces) {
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
    return structure;
}

// The first group that begins before the end of the one before it; none when they follow one
// another.
std::optional<std::size_t> chevauchant(const std::vector<TGroupe>& groupes) {
    const auto trouve =
        std::adjacent_find(groupes.begin(), groupes.end(),
                           [](const TGroupe& a, const TGroupe& b) { return b.debut < a.fin; });
    if (trouve == groupes.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(trouve - groupes.begin()) + 1;
}

// The first group that does not hold each member counted in it: its first and its last one are
// looked at, since members and groups follow one another.
template <class TTient>
std::optional<std::size_t> membreDehors(const std::vector<TGroupe>& groupes, std::size_t membres,
                                        const TTient& tient) {
    for (std::size_t g = 0; g < groupes.size(); ++g) {
        const std::size_t fin = g + 1 < groupes.size() ? groupes[g + 1].premier : membres;
        if ((g == 0 && groupes[g].premier != 0) ||
            (fin > groupes[g].premier &&
             (!tient(groupes[g], groupes[g].premier) || !tient(groupes[g], fin - 1)))) {
            return g;
        }
    }
    return std::nullopt;
}

// The first point from which the groups of one level stand in one another (`imbrique`, as the
// first walk saw it, or where a group overlaps the one before it or holds a member that stands
// outside it); none when they do not.
std::optional<std::size_t> premierImbrique(const TStructure& structure, const TPoints& points,
                                           std::optional<std::size_t> imbrique) {
    // Where a group's fault shows: its first point, or the one that comes next.
    const auto pointDuSegment = [&](std::size_t segment) -> std::size_t {
        return segment < structure.segments.size() ? structure.segments[segment].premier
                                                   : points.size();
    };
    const auto pointDeLaTrace = [&](std::size_t trace) {
        return pointDuSegment(structure.traces[trace].premier);
    };
    const auto signale = [&](std::optional<std::size_t> fautif, const auto& pointDe) {
        if (fautif) {
            imbrique = std::min(imbrique.value_or(pointDe(*fautif)), pointDe(*fautif));
        }
    };
    signale(chevauchant(structure.segments), pointDuSegment);
    signale(chevauchant(structure.traces), pointDeLaTrace);
    signale(membreDehors(structure.segments, points.size(),
                         [&](const TGroupe& g, std::size_t i) {
                             return dans(g, points[i].debut(), points[i].fin());
                         }),
            pointDuSegment);
    signale(membreDehors(structure.traces, structure.segments.size(),
                         [&](const TGroupe& g, std::size_t i) {
                             return dans(g, structure.segments[i].debut, structure.segments[i].fin);
                         }),
            pointDeLaTrace);
    return imbrique;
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
    TGroupesTrouves trouves = groupesDesPoints(texte, points);
    ajouteGroupesVides(texte, points, trouves);
    TStructure structure = groupesEtMembres(points, trouves);
    structure.avecBalises.reserve(trouves.avecBalises.size());
    for (const std::uint32_t i : trouves.avecBalises) {
        structure.avecBalises.push_back(
            {static_cast<std::uint32_t>(debutIntervalle(points, i)),
             static_cast<std::uint32_t>(finIntervalle(texte, points, i))});
    }
    if (const std::optional<std::size_t> imbrique =
            premierImbrique(structure, points, trouves.imbrique)) {
        structure.malPlaces =
            TPointsMalPlaces{.raison = TPointsMalPlaces::TRaison::groupesImbriques,
                             .lieu = {.point = static_cast<std::uint32_t>(
                                          std::min(*imbrique, points.size() - 1) + 1)}};
    } else {
        structure.malPlaces = std::move(trouves.differents);
    }
    return structure;
}
