#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A stretch of a text, as offsets into it.
struct TEtendue {
    std::size_t debut = 0;
    std::size_t fin = 0;
};

// An element found within a stretch of text, as offsets into the text.
struct TElementLu {
    std::string_view local;        // its name without its namespace prefix
    std::size_t profondeur = 0;    // 0 for those the stretch holds itself
    std::size_t debut = 0;         // its "<"
    std::size_t finOuvrante = 0;   // just past its start tag
    std::size_t debutFermante = 0; // its end tag's "<"; finOuvrante for an empty-element tag
    std::size_t fin = 0;           // just past its end tag
};

// The elements and the comments of a stretch of text, found by the tags that it holds.
struct TContenuLu {
    std::vector<TElementLu> elements; // those that open and close within it, in order of start
    std::vector<TEtendue> commentaires;
};

// Walks the stretch [debut, fin) of `texte` from tag to tag: CDATA sections, processing
// instructions and declarations hold no element. As the reader's structure does, an end tag
// closes the nearest open element of its name, and those opened after it are left unclosed;
// one without an open element of its name is passed over. What does not close within the
// stretch is not found.
[[nodiscard]] TContenuLu contenuDe(std::string_view texte, TEtendue etendue);

// In `contenu`, the `n`-th element's first child (profondeur one more) or first descendant
// (any depth) named `local`; none without one.
[[nodiscard]] std::optional<std::size_t> enfant(const TContenuLu& contenu, std::size_t n,
                                                std::string_view local);
[[nodiscard]] std::optional<std::size_t> descendant(const TContenuLu& contenu, std::size_t n,
                                                    std::string_view local);

// An element's content as written, without the XML blanks around it: the bytes that a new
// value replaces.
[[nodiscard]] TEtendue valeurDe(std::string_view texte, const TElementLu& element);
// That content as an XML reader gives it (entities decoded, CDATA unwrapped), without the
// blanks around it.
[[nodiscard]] std::string texteDe(std::string_view texte, const TElementLu& element);
