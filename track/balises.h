#pragma once

#include <cstddef>
#include <string_view>

// Tags as XML reads them, for the walks that look for points and for the elements around them.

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

// Where the next `motif` stands from `depuis` outside comments, CDATA sections, processing
// instructions and declarations, followed by the end of a name (see finDeNom): the "<trkpt" of
// a point's tag, or the ":trkpt" of a prefixed one; npos without one. In time linear in what
// it passes over.
[[nodiscard]] std::size_t chercheNom(std::string_view texte, std::string_view motif,
                                     std::size_t depuis = 0);
