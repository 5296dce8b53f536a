#include "track/lecture.h"

#include "track/balises.h"
#include "track/caracteres.h"
#include "track/reperes.h"
#include "track/structure.h"
#include "track/texte_lu.h"
#include "track/texte_refuse.h"
#include "track/waypoints.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>

namespace {

// Where the name that ends just before `fin` begins (a namespace prefix, say).
std::size_t debutDuNom(std::string_view texte, std::size_t fin) {
    while (fin > 0 && caractereDeNom(texte[fin - 1])) {
        --fin;
    }
    return fin;
}

// The pieces end to end. (GCC 12 warns wrongly of overlapping copies in `"<" + std::string(x)`
// once inlined.)
std::string joint(std::initializer_list<std::string_view> morceaux) {
    std::string texte;
    for (const std::string_view morceau : morceaux) {
        texte += morceau;
    }
    return texte;
}

// The points' element as the file writes it: the local name alone when a tag "<trkpt" (say)
// stands outside comments, CDATA sections, processing instructions and declarations, or else
// with the prefix of the first such prefixed tag ("<gpx:trkpt"); none when the file has
// neither. A point commented out must not decide the name of the points that are read.
std::optional<std::string> baliseQualifiee(std::string_view texte, std::string_view local) {
    if (chercheNom(texte, joint({"<", local})) != std::string_view::npos) {
        return std::string(local);
    }
    const std::string suffixe = joint({":", local});
    for (std::size_t p = chercheNom(texte, suffixe); p != std::string_view::npos;
         p = chercheNom(texte, suffixe, p + 1)) {
        const std::size_t debut = debutDuNom(texte, p);
        if (debut < p && debut > 0 && texte[debut - 1] == '<') {
            return std::string(texte.substr(debut, p + suffixe.size() - debut));
        }
    }
    return std::nullopt;
}

[[noreturn]] void pointNonFerme(const std::string& fermante, std::int32_t numero) {
    throw ETraceInvalide(
        ETraceInvalide::TRaison::pointNonFerme,
        "track point " + std::to_string(numero) + " is never closed by " + fermante, numero);
}

// The start of the points' tags, "<trkpt" or "</trkpt", looked for at each of the millions of
// tags of a file: its first eight bytes are compared as one word, for less than a call to
// memcmp.
class TDebutBalise {
public:
    explicit TDebutBalise(std::string texte) : texte_(std::move(texte)) {
        const std::size_t compares = std::min<std::size_t>(8, texte_.size());
        std::memcpy(&mot_, texte_.data(), compares);
        std::memset(&masque_, 0xFF, compares);
    }

    // Whether `texte` holds it at `p`.
    [[nodiscard]] bool en(std::string_view texte, std::size_t p) const {
        if (texte.size() - p < 8) {
            return texte.substr(p).starts_with(texte_);
        }
        std::uint64_t mot = 0;
        std::memcpy(&mot, texte.data() + p, 8);
        return (mot & masque_) == mot_ &&
               (texte_.size() <= 8 || texte.substr(p + 8).starts_with(suite()));
    }
    [[nodiscard]] char operator[](std::size_t i) const { return texte_[i]; }
    [[nodiscard]] std::size_t size() const { return texte_.size(); }
    [[nodiscard]] const std::string& texte() const { return texte_; }

private:
    [[nodiscard]] std::string_view suite() const { return std::string_view(texte_).substr(8); }

    std::string texte_;
    std::uint64_t mot_ = 0;
    std::uint64_t masque_ = 0;
};

// How a point's record ends: just past its closing tag; whether a name element opens in it; how
// its inner lines are cut; whether it holds another point.
struct TFinPoint {
    std::size_t fin = 0;
    bool avecNom = false;
    TDecoupe decoupe = TDecoupe::lignes;
    bool contientPoint = false;
};

// Just past the end tag whose name is that of `fermante` ("</trkpt") when one begins at `p`,
// blanks before its ">" allowed; npos when the tag at `p` is another one.
std::size_t finFermante(std::string_view texte, std::size_t p, const TDebutBalise& fermante) {
    if (!fermante.en(texte, p)) {
        return std::string_view::npos;
    }
    std::size_t q = p + fermante.size();
    while (q < texte.size() && blancXml(texte[q])) {
        ++q;
    }
    return q < texte.size() && texte[q] == '>' ? q + 1 : std::string_view::npos;
}

// Where the blanks (spaces or tabs) that end at `fin` begin, no further back than `debut`. A
// tag's indentation is often eight spaces or more: they are passed over sixteen at a time.
std::size_t debutDesBlancs(std::string_view texte, std::size_t debut, std::size_t fin) {
    std::size_t p = fin;
    while (p >= debut + 16 && marqueSeize(texte.data() + p - 16, 16, ' ') == 0xFFFFU) {
        p -= 16;
    }
    while (p > debut && blanc(texte[p - 1])) {
        --p;
    }
    return p;
}

// Walks a point's record from tag to tag, from `depuis` (just past its opening tag) to its
// closing tag, passing over comments, CDATA sections, processing instructions and declarations;
// none when it never closes. `ouvrante` and `fermante` are the points' tags ("<trkpt",
// "</trkpt"). One walk finds the end, a name, and whether the record's fragments are its lines:
// no tag follows a ">" on its line with only blanks between (the fragments would be cut there),
// and nothing is passed over. A point within the record is no point of its own: the record runs
// on to its own closing tag, and holds a point. A point holds only a few tags, and a file
// millions of points.
std::optional<TFinPoint> finPoint(std::string_view texte, TMarcheBalises& balises,
                                  std::size_t depuis, const TDebutBalise& ouvrante,
                                  const TDebutBalise& fermante) {
    TFinPoint fin;
    std::size_t dedans = 0; // the points open within the record
    balises.place(depuis);
    for (TBalise balise = balises.suivante(); balise.debut != std::string_view::npos;
         balise = balises.suivante()) {
        const std::size_t p = balise.debut;
        if (texte[debutDesBlancs(texte, depuis, p) - 1] == '>') {
            fin.decoupe = TDecoupe::fragments;
        }
        const std::string_view tag = texte.substr(p);
        switch (balise.genre) {
        case TGenreBalise::fermante:
            if (tag.size() > 2 && tag[2] == fermante[2]) {
                if (const std::size_t ferme = finFermante(texte, p, fermante);
                    ferme != std::string_view::npos) {
                    if (dedans == 0) {
                        fin.fin = ferme;
                        return fin;
                    }
                    --dedans;
                }
            }
            break;
        case TGenreBalise::passee:
            fin.decoupe = TDecoupe::fragments;
            break;
        case TGenreBalise::ouvrante: {
            // The byte after the "<" tells which it may be, before anything is compared.
            const char apres = tag.size() > 1 ? tag[1] : '\0';
            if (apres == ouvrante[1] && ouvrante.en(texte, p) &&
                finDeNom(texte, p + ouvrante.size())) {
                fin.contientPoint = true;
                const std::size_t finTag = finOuvrante(texte, p);
                dedans += baliseVide(texte, finTag) ? 0 : 1;
                balises.place(finTag);
            } else {
                fin.avecNom = fin.avecNom || (apres == 'n' && tag.starts_with("<name>"));
            }
            break;
        }
        }
    }
    return std::nullopt;
}

// Where the next point's opening tag `ouvrante` ("<trkpt") stands from `depuis`, outside
// comments, CDATA sections, processing instructions and declarations; npos without one. Most
// often only blanks and line ends come before it.
std::size_t pointSuivant(std::string_view texte, const TDebutBalise& ouvrante, std::size_t depuis) {
    std::size_t p = depuis;
    while (p < texte.size() && blancXml(texte[p])) {
        ++p;
    }
    return p < texte.size() && ouvrante.en(texte, p) && finDeNom(texte, p + ouvrante.size())
               ? p
               : chercheNom(texte, ouvrante.texte(), p);
}

// The points of one kind found in the text, and the first of them whose record holds another
// point (0: none).
struct TPointsTrouves {
    TPoints points;
    std::uint32_t contientPoint = 0;
};

TPointsTrouves analyse(std::string_view texte, const std::string& balise,
                       TRecepteurLecture& recepteur) {
    const TDebutBalise ouvrante(joint({"<", balise}));
    const TDebutBalise fermante(joint({"</", balise}));
    TPointsTrouves trouves{TPoints(texte)};
    TPoints& points = trouves.points;
    TMarcheBalises balises(texte);
    std::int32_t nombre = 0;
    for (std::size_t debut = pointSuivant(texte, ouvrante, 0); debut != std::string_view::npos;
         debut = pointSuivant(texte, ouvrante, points[points.size() - 1].fin())) {
        ++nombre;
        recepteur.pointTrouve(nombre);
        // Exports that wrap long tags put the attributes on the following lines: the opening
        // tag runs on to its ">".
        const TOuvrantePoint ouvranteLue = litOuvrante(texte, debut);
        const std::size_t finTag = ouvranteLue.fin;
        // <trkpt .../>: a whole point without inner lines
        std::optional<TFinPoint> fin{{finTag, false, TDecoupe::fragments}};
        if (!baliseVide(texte, finTag)) {
            fin = finPoint(texte, balises, finTag, ouvrante, fermante);
            if (!fin) {
                pointNonFerme(fermante.texte() + ">", nombre);
            }
        }
        if (fin->contientPoint && trouves.contientPoint == 0) {
            trouves.contientPoint = static_cast<std::uint32_t>(nombre);
        }
        points.ajoute(emplacementPoint(texte, debut, ouvranteLue, fin->fin, fin->avecNom),
                      fin->decoupe);
    }
    return trouves;
}

// The document of the text read, from its track points or else its route points.
TDocument analyseDocument(const std::shared_ptr<const TTexteLu>& octets, const std::string& chemin,
                          std::uint32_t droits, TRecepteurLecture& recepteur) {
    const std::string_view texte = octets->texte();
    // Route planners export loops as routes: a file without any track point is read by its
    // route points.
    for (const std::string_view local : {"trkpt", "rtept"}) {
        const std::optional<std::string> balise = baliseQualifiee(texte, local);
        if (!balise) {
            continue;
        }
        TPointsTrouves trouves = analyse(texte, *balise, recepteur);
        TPoints& points = trouves.points;
        if (points.empty()) {
            continue;
        }
        TStructure structure = analyseStructure(texte, points);
        const TListeFragments entete(texte, 0, points[0].debut());
        const TListeFragments pied(texte, points[points.size() - 1].fin(), texte.size());
        if (trouves.contientPoint != 0) {
            structure.malPlaces =
                TPointsMalPlaces{.raison = TPointsMalPlaces::TRaison::pointDansUnPoint,
                                 .lieu = {.point = trouves.contientPoint, .parent = *balise}};
        }
        std::vector<TWaypoint> waypoints = lisWaypoints(texte, structure.avecBalises);
        return {TListePoints{std::move(points), octets, *balise},
                TTrace{texte, entete, pied, std::move(structure.segments),
                       std::move(structure.traces), std::move(structure.malPlaces),
                       std::move(waypoints), octets, droits}};
    }
    throw ETraceInvalide(ETraceInvalide::TRaison::aucunPoint,
                         "no track point (<trkpt) nor route point (<rtept) in '" + chemin + "'");
}

} // namespace

TDocument lisDocument(const std::string& chemin, TRecepteurLecture& recepteur) {
    TFichierLu fichier(chemin);
    recepteur.debutLecture();
    const std::shared_ptr<TTexteLu> octets = fichier.lis();
    // A file cut short or written meanwhile is told as such, whatever its bytes then showed.
    try {
        refuseDebutIllisible(octets->texte(), chemin);
    } catch (const ETraceInvalide&) {
        octets->verifieInchange();
        throw;
    }
    // A Ctrl-Z ends the input. The whole text is read first, and only the rare file that holds
    // one is read a second time, up to it: its first Ctrl-Z ends the text, so a third attempt
    // never has one left to find.
    std::optional<TDocument> document;
    std::exception_ptr echec;
    for (int essai = 0; essai < 2; ++essai) {
        try {
            document = analyseDocument(octets, chemin, fichier.droits(), recepteur);
            echec = nullptr;
        } catch (const ETraceInvalide&) {
            echec = std::current_exception();
        }
        if (essai == 1 || !octets->coupeAuCtrlZ()) {
            break;
        }
    }
    // A file that shrank or was written while it was read gave zeros or bytes of two versions:
    // whatever they made of the document, the read failed.
    octets->verifieInchange();
    // The bytes around the points, or any byte of a file that gave no document, are looked
    // through for a NUL once the document is known, outside analyseDocument: there, the checks
    // slowed its loop over the points. (Those of a file cut short, past its cut, are NULs: it
    // was refused above, as changed.)
    if (echec) {
        refuseOctetNul(octets->texte(), chemin);
        std::rethrow_exception(echec);
    }
    refuseOctetNul(document->trace.entete.texte(), chemin);
    refuseOctetNul(document->trace.pied.texte(), chemin);
    return *std::move(document);
}

std::int32_t lireTrace(const std::string& chemin, TRecepteurLecture& recepteur) {
    TDocument document = lisDocument(chemin, recepteur);
    const auto nombre = static_cast<std::int32_t>(document.points.points.size());
    listePoints = std::move(document.points);
    trace = std::move(document.trace);
    return nombre;
}
