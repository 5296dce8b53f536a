#pragma once

#include "track/balises.h"
#include "track/fragments.h"
#include "track/memoire.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TTexteLu;

// Texts longer than this cannot be held in a point; the reader refuses larger files.
inline constexpr std::uint64_t tailleMaximale = UINT32_MAX;

// Where one point stands in the text read, as offsets: a track can hold millions of points,
// built in one pass and never copied, and each costs these 16 bytes. Its values stand in its
// record, most often a few bytes from its start: they are kept as distances from it.
struct TEmplacementPoint {
    // A distance, or a length, that the fields below cannot hold: the value is looked for again
    // in the record.
    static constexpr std::uint16_t loin = UINT16_MAX;

    std::uint32_t debut = 0;     // the "<" of its opening tag
    std::uint32_t fin = 0;       // just past its closing tag, or past the "/>" of a lone tag
    std::uint16_t lat = 0;       // from debut to the first byte of its latitude's value; 0: none
    std::uint16_t lon = 0;       // the same for its longitude
    std::uint16_t nom = 0;       // from debut to its name element's content; 0: no name
    std::uint16_t nomTaille = 0; // that content's length
};

// Where a value stands in the record that begins at `debut`: its distance from there and its
// length. When either cannot be told in 16 bits, the distance is TEmplacementPoint::loin (and
// the length 0): the value is looked for again in the record.
struct TPlaceCourte {
    std::uint16_t distance = 0;
    std::uint16_t taille = 0;
};
[[nodiscard]] TPlaceCourte placeCourte(std::string_view texte, std::size_t debut,
                                       std::string_view valeur);

// Whether the tag that ends just before `fin` (see finOuvrante) is an empty-element tag
// (`<trkpt .../>`).
[[nodiscard]] inline bool baliseVide(std::string_view texte, std::size_t fin) {
    return fin >= 2 && texte[fin - 1] == '>' && texte[fin - 2] == '/';
}

// A point's opening tag that begins at `debut`: where it ends (see finOuvrante) and the values
// of its attributes "lat" and "lon", each found by its whole name, with blanks around "=" or
// not and its value in double or single quotes; a view without data for one that the tag
// lacks.
struct TOuvrantePoint {
    std::size_t fin = 0;
    std::string_view lat = {};
    std::string_view lon = {};
};
[[nodiscard]] TOuvrantePoint litOuvrante(std::string_view texte, std::size_t debut);

// Where the point whose record runs from `debut` (its "<") to `fin` in `texte`, with the opening
// tag `ouvrante`, keeps its values: the coordinates from its opening tag, its label from its
// inner lines (see TPoint::nom). `avecNom` false: the caller walked the record and saw no
// "<name>" tag outside its comments and CDATA sections, so no name is looked for.
[[nodiscard]] TEmplacementPoint emplacementPoint(std::string_view texte, std::size_t debut,
                                                 const TOuvrantePoint& ouvrante, std::size_t fin,
                                                 bool avecNom = true);

// One track or route point as read: a view into the text that was read, which whoever holds the
// point keeps alive (see TListePoints).
class TPoint {
public:
    // `ordinal`: its rank among the file's points, from 1; `decoupe`: how its inner lines are cut
    // (see TDecoupe).
    TPoint(std::string_view texte, const TEmplacementPoint& emplacement, std::size_t ordinal,
           TDecoupe decoupe = TDecoupe::fragments)
        : texte_(texte), emplacement_(emplacement), ordinal_(ordinal), decoupe_(decoupe) {}

    // Its latitude as written between the quotes of the attribute "lat" of its opening tag
    // (with blanks around "=" or not): an empty view into the text for an empty value, a view
    // without data when the tag has no such attribute.
    [[nodiscard]] std::string_view lat() const;
    [[nodiscard]] std::string_view lon() const;
    // Whether a value that lat() or lon() gave holds a double quote: only one read between
    // single quotes can, and only such a one is looked through.
    [[nodiscard]] static bool tientGuillemet(std::string_view valeur) {
        return valeur.data() != nullptr && valeur.data()[-1] == '\'' &&
               valeur.find('"') != std::string_view::npos;
    }
    // The text of its last name element (entities decoded, CDATA unwrapped), or else its
    // ordinal in decimal digits; never empty.
    [[nodiscard]] std::string nom() const;
    // The content of that name element as the file writes it (entities, CDATA sections and
    // all); empty without one.
    [[nodiscard]] std::string_view nomEcrit() const;
    // Whether it has a name element; without one, its label is its ordinal.
    [[nodiscard]] bool nomme() const { return emplacement_.nom != 0; }
    // The lines between its opening and its closing tag; none for a lone tag (`<trkpt .../>`).
    [[nodiscard]] TListeFragments lignes() const;
    [[nodiscard]] std::size_t debut() const { return emplacement_.debut; }
    [[nodiscard]] std::size_t fin() const { return emplacement_.fin; }
    // The whole text that it is a view into.
    [[nodiscard]] std::string_view texte() const { return texte_; }

private:
    // The value between quotes at `distance` from its start.
    [[nodiscard]] std::string_view valeur(std::uint16_t distance) const;
    // The text up to its record's end, where its opening tag is looked through: past a file's
    // cut, the bytes read as zeros, where a search beyond the record would run on to the
    // text's end at every point.
    [[nodiscard]] std::string_view enregistrement() const {
        return texte_.substr(0, emplacement_.fin);
    }

    std::string_view texte_;
    TEmplacementPoint emplacement_;
    std::size_t ordinal_;
    TDecoupe decoupe_;
};

// The points of one text read, in file order.
class TPoints {
public:
    class Iterateur {
    public:
        using value_type = TPoint;
        using difference_type = std::ptrdiff_t;

        Iterateur() = default;
        Iterateur(const TPoints& points, std::size_t i) : points_(&points), i_(i) {}
        TPoint operator*() const { return (*points_)[i_]; }
        Iterateur& operator++() {
            ++i_;
            return *this;
        }
        Iterateur operator++(int) {
            Iterateur avant = *this;
            ++i_;
            return avant;
        }
        Iterateur& operator--() {
            --i_;
            return *this;
        }
        Iterateur operator--(int) {
            Iterateur avant = *this;
            --i_;
            return avant;
        }
        bool operator==(const Iterateur& autre) const { return i_ == autre.i_; }

    private:
        const TPoints* points_ = nullptr;
        std::size_t i_ = 0;
    };

    TPoints() = default;
    explicit TPoints(std::string_view texte) : texte_(texte) {}

    // `decoupe`: how the point's inner lines are cut, as its reader found.
    void ajoute(const TEmplacementPoint& emplacement, TDecoupe decoupe = TDecoupe::fragments) {
        emplacements_.emplace_back() = emplacement;
        enLignes_.push_back(decoupe == TDecoupe::lignes);
    }

    // The whole text that the points view.
    [[nodiscard]] std::string_view texte() const { return texte_; }
    [[nodiscard]] std::size_t size() const { return emplacements_.size(); }
    [[nodiscard]] bool empty() const { return emplacements_.empty(); }
    [[nodiscard]] TPoint operator[](std::size_t i) const {
        return {texte_, emplacements_[i], i + 1,
                enLignes_[i] ? TDecoupe::lignes : TDecoupe::fragments};
    }
    [[nodiscard]] Iterateur begin() const { return {*this, 0}; }
    [[nodiscard]] Iterateur end() const { return {*this, size()}; }
    [[nodiscard]] std::reverse_iterator<Iterateur> rbegin() const {
        return std::reverse_iterator(end());
    }
    [[nodiscard]] std::reverse_iterator<Iterateur> rend() const {
        return std::reverse_iterator(begin());
    }

private:
    std::string_view texte_;
    TTableauGrand<TEmplacementPoint> emplacements_;
    std::vector<bool> enLignes_; // a bit a point: its inner lines are cut at line ends alone
};

// An element that holds points (a track segment, a route), or one that holds those (a track),
// as offsets into the text: from the start of its first line (the blanks that indent its start
// tag included) to just past its end tag; and the index of its first member, a point or a
// segment.
struct TGroupe {
    std::uint32_t debut = 0;
    std::uint32_t fin = 0;
    std::uint32_t premier = 0;
};

// The elements around a point, as the file names them ("extensions" in "wpt"): its parent, and
// that element's parent (empty for the text itself).
struct TLieuPoint {
    std::uint32_t point = 0; // its rank among the file's points, from 1
    std::string parent = {};
    std::string grandParent = {};

    friend bool operator==(const TLieuPoint&, const TLieuPoint&) = default;
};

// Where points stand that no output can rewrite as they are: the first place found.
struct TPointsMalPlaces {
    enum class TRaison : std::uint8_t {
        pointDansUnPoint, // the record of the point `lieu` holds another point
        // From the point `lieu` on, the elements that hold the points stand one within another
        // (a track inside another track's element): points at different depths.
        groupesImbriques,
        // The points `premier` and `lieu` stand in elements of different names, side by side
        // (a waypoint's extensions beside a track's segment): the outputs would swap or merge
        // them.
        groupesDifferents,
    };
    TRaison raison = TRaison::groupesImbriques;
    TLieuPoint lieu = {};
    TLieuPoint premier = {}; // for groupesDifferents only

    friend bool operator==(const TPointsMalPlaces&, const TPointsMalPlaces&) = default;
};

// A waypoint of the file (`<wpt>`), with a usable position: its latitude and longitude in
// degrees, read as a point's are, and the text of its first name child as a point's label is
// decoded (empty when it has none); where its element stands in the text, from its "<" to just
// past its end tag (or its lone tag), for the readers of its other children.
struct TWaypoint {
    double lat = 0;
    double lon = 0;
    std::string nom;
    std::uint32_t debut = 0;
    std::uint32_t fin = 0;

    friend bool operator==(const TWaypoint&, const TWaypoint&) = default;
};

// The text around the points of one file read.
struct TTrace {
    std::string_view texte; // all of it, up to a Ctrl-Z
    TListeFragments entete; // before the first point
    TListeFragments pied;   // after the last one
    // The elements that hold the points (the points' parents: segments; of a route file, the
    // routes), with their empty siblings of the same name, in file order; and the elements
    // that hold those (tracks; of a route file, the root).
    std::vector<TGroupe> segments;
    std::vector<TGroupe> traces;
    // Points that stand where no output can keep them, when there are: both actions refuse the
    // document.
    std::optional<TPointsMalPlaces> malPlaces;
    // The file's waypoints, in file order.
    std::vector<TWaypoint> waypoints;
    std::shared_ptr<const TTexteLu> proprietaire; // the bytes that all of these view
    // The read and write bits of the file read: its outputs get them, as a copy would.
    std::uint32_t droits = 0666;
};

// The points of one file read, in file order.
struct TListePoints {
    TPoints points;
    std::shared_ptr<const TTexteLu> texte; // the bytes that the points view
    // The points' element as the file names it ("trkpt", "rtept", or with a namespace prefix
    // such as "gpx:trkpt"): the output writes its records with it.
    std::string balise = "trkpt";
};

// Cuts one line (without its line end) into its fragments (see TCurseurFragments). The
// fragments are views into the line and give it back when joined.
[[nodiscard]] std::vector<std::string_view> decoupeLigne(std::string_view ligne);
