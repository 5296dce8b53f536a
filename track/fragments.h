#pragma once

#include "track/recherche.h"

#include <cstddef>
#include <iterator>
#include <string_view>

// Whether a CDATA section or a comment opens at `position`.
[[nodiscard]] bool ouvreSection(std::string_view texte, std::size_t position);

// Just past the end of the CDATA section or comment that opens at `debut`; the text's length
// when it is never closed.
[[nodiscard]] std::size_t finSection(std::string_view texte, std::size_t debut);

// Where `motif` first stands in `fragment` outside its CDATA sections and comments, or npos.
// The fragment must begin outside them, as every fragment does.
[[nodiscard]] std::size_t chercheHorsSections(std::string_view fragment, std::string_view motif,
                                              std::size_t depuis = 0);

// The same search over a whole text, for files of hundreds of megabytes: it leaps from one
// "<!" to the next with the library's fast search instead of looking at every byte.
[[nodiscard]] std::size_t chercheDansLeTexte(std::string_view texte, std::string_view motif,
                                             std::size_t depuis = 0);

// Walks a text fragment by fragment. A line ends at LF, CR LF or a CR alone (the line end
// belongs to no fragment); a fragment ends after a ">" that is followed, on its line, by
// blanks (spaces or tabs) and a "<": the blanks begin the next fragment. A CDATA section or a
// comment is never cut, not even at a line end, and no cut is made between a CDATA section and
// the tags right before and after it, so a fragment may hold line ends inside them.
class TCurseurFragments {
public:
    explicit TCurseurFragments(std::string_view texte) : texte_(texte) {}

    // True once no fragment is left; a line end at the very end of the text opens no further
    // line.
    [[nodiscard]] bool fini() const { return position_ >= texte_.size(); }

    // The next fragment, a view into the text; at the end of the text, an empty one.
    std::string_view suivant();

private:
    [[nodiscard]] bool coupeApres(std::size_t chevron) const;

    std::string_view texte_;
    std::size_t position_ = 0;
};

// A list of fragments that follow one another in one text. It keeps a single view from the
// start of its first fragment to the end of its last one, and cuts it again when it is walked:
// a million track points then cost a few words each instead of a string per line. The walk
// ends with the fragment that ends where the view ends; a view without data is the empty list.
class TListeFragments {
public:
    class Iterateur {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        Iterateur() = default;
        explicit Iterateur(std::string_view texte);
        std::string_view operator*() const { return courant_; }
        Iterateur& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return fini_; }

    private:
        TCurseurFragments curseur_{{}};
        const char* fin_ = nullptr;
        std::string_view courant_;
        bool fini_ = true;
    };

    TListeFragments() = default;
    // The fragments of `texte`, a view made by `texte()` of another list.
    explicit TListeFragments(std::string_view texte) : texte_(texte) {}

    // Appends a fragment of the same text that directly follows the last one appended, with
    // nothing or one line end between them.
    void ajoute(std::string_view fragment);

    [[nodiscard]] std::string_view texte() const { return texte_; }
    [[nodiscard]] bool empty() const { return texte_.data() == nullptr; }
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] Iterateur begin() const { return Iterateur(texte_); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    std::string_view texte_;
};
