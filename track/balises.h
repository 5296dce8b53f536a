#pragma once

#include "track/reperes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Tags as XML reads them: every walk over tags in the tree (the reader's, the filters') goes
// through TMarcheBalises or the searches below, so that what a comment, a CDATA section, a
// processing instruction or a declaration holds is never taken for a tag.
//
// Two places keep the plain substring search that the tool began with, which knows bytes and
// lines, not elements. The points' tags are found by their bytes ("<trkpt" followed by the end
// of a name, see chercheNom; "<trkpt" in another tag's quoted value counts), the walk only
// telling whether a comment or the like hides the match. And the time filter decides line by
// line: a line that holds a time tag goes whole, whatever else it holds (ecritPoint). Both are
// what the tool has always read and written: which points a file has, and which of its lines
// an output leaves out, do not change with the tool's version.

// Whether a tag's name that stops at `fin` ends there: a blank, a line end, "/" or ">" follows
// (or the text ends), so that "<trkpt" is not taken for the start of "<trkptCount>".
[[nodiscard]] inline bool finDeNom(std::string_view texte, std::size_t fin) {
    if (fin >= texte.size()) {
        return true;
    }
    const char octet = texte[fin];
    return octet == ' ' || octet == '>' || octet == '/' || octet == '\t' || octet == '\r' ||
           octet == '\n';
}

// The end of the tag that opens at `debut`: just past its first ">" outside quoted values (a
// value may hold ">"). A tag never holds a "<", not even in a value: one that comes first ends
// the broken tag where it stands (as the text's end does), so that no tag runs on past the
// next one.
[[nodiscard]] std::size_t finOuvrante(std::string_view texte, std::size_t debut);
// The same end, looked for from `depuis` in the tag, where a walk from its start stands within
// a value that opened with `guillemet` (or outside any value, for '\0'): from a value already
// found, the rest of the tag alone is looked at.
[[nodiscard]] std::size_t finOuvrante(std::string_view texte, std::size_t depuis, char guillemet);

// Just past the comment, CDATA section, processing instruction or declaration (a document type
// with the declarations of its internal subset) whose "<" stands at `debut`, or the text's
// length when it never ends; npos when what opens there is an element's tag (or no tag). What
// these hold is no element, whatever tags it shows.
[[nodiscard]] std::size_t finNonElement(std::string_view texte, std::size_t debut);

// Whether a comment or a CDATA section opens at `position`: what a line of the text never cuts.
[[nodiscard]] bool ouvreSection(std::string_view texte, std::size_t position);

// Where the next `motif` stands from `depuis` outside comments, CDATA sections, processing
// instructions and declarations; npos without one. `depuis` stands outside them, or just after
// the "<" that opens one. In time linear in what it passes over.
[[nodiscard]] std::size_t chercheHorsNonElements(std::string_view texte, std::string_view motif,
                                                 std::size_t depuis = 0);
// The same, the match followed by the end of a name (see finDeNom): the "<trkpt" of a point's
// tag, or the ":trkpt" of a prefixed one.
[[nodiscard]] std::size_t chercheNom(std::string_view texte, std::string_view motif,
                                     std::size_t depuis = 0);

// What a walk from tag to tag finds at a "<".
enum class TGenreBalise : std::uint8_t {
    ouvrante, // a start or empty-element tag, or a "<" that opens no name at all
    fermante, // an end tag
    passee,   // a comment, CDATA section, processing instruction or declaration, walked past
};

struct TBalise {
    std::size_t debut = std::string_view::npos; // its "<"; npos once none is left
    TGenreBalise genre = TGenreBalise::ouvrante;
};

// The tags of a text from "<" to "<", those that hold no element walked past whole. The walk
// gives where each tag begins and goes on from the byte after its "<": a caller that wants its
// end looks for it (finOuvrante) and places the walk there. The "<" are found 64 bytes at a
// time (TReperes): a file of a million points holds ten million tags.
class TMarcheBalises {
public:
    explicit TMarcheBalises(std::string_view texte) : texte_(texte), ouvrants_(texte, '<') {}

    // The next tag given is the first from `position` on.
    void place(std::size_t position) { ouvrants_.place(position); }

    // The next tag; none past the last.
    [[nodiscard]] TBalise suivante() { return balise(ouvrants_.suivant()); }
    // The next tag that begins before `fin`; none when no other does. No byte past `fin` is
    // looked at, except those of a comment or the like that runs on past it.
    [[nodiscard]] TBalise suivanteAvant(std::size_t fin) {
        return balise(ouvrants_.suivantAvant(fin));
    }

private:
    // The byte after the "<" tells what the tag is, before anything is compared.
    [[nodiscard]] TBalise balise(std::size_t debut) {
        if (debut == std::string_view::npos) {
            return {};
        }
        const char apres = debut + 1 < texte_.size() ? texte_[debut + 1] : '\0';
        if (apres == '/') {
            return {debut, TGenreBalise::fermante};
        }
        if (apres == '!' || apres == '?') {
            ouvrants_.place(finNonElement(texte_, debut));
            return {debut, TGenreBalise::passee};
        }
        return {debut, TGenreBalise::ouvrante};
    }

    std::string_view texte_;
    TReperes ouvrants_;
};
