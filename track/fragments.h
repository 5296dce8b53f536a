#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

// Walks a text fragment by fragment. A line ends at LF, CR LF or a CR alone (the line end
// belongs to no fragment); a fragment ends after a ">" that is followed, on its line, by
// blanks (spaces or tabs) and a "<": the blanks begin the next fragment. A CDATA section or a
// comment is never cut, not even at a line end, and no cut is made between a CDATA section and
// the tags right before and after it, so a fragment may hold line ends inside them. Nor is an
// element cut whose start tag is directly followed by its end tag (`<sat></sat>`): cut, its
// empty value would become a line end.
class TCurseurFragments {
public:
    // From `position`, which must begin a fragment or stand inside one outside any section.
    explicit TCurseurFragments(std::string_view texte, std::size_t position = 0)
        : texte_(texte), position_(position) {}

    // True once no fragment is left; a line end at the very end of the text opens no further
    // line.
    [[nodiscard]] bool fini() const { return position_ >= texte_.size(); }

    // The next fragment, a view into the text; at the end of the text, an empty one.
    std::string_view suivant();
    // The next line alone, for a stretch whose fragments are its lines (TDecoupe::lignes): the
    // same piece as suivant() gives there, found for less. A line that runs past `borne` is
    // given to it and one byte more: the caller sees that it goes on.
    std::string_view ligneSuivante(std::size_t borne);

    // Where the next fragment begins.
    [[nodiscard]] std::size_t position() const { return position_; }
    // Whether a fragment begins at `position`, which stands outside any section.
    [[nodiscard]] bool debutDeFragment(std::size_t position) const;

private:
    [[nodiscard]] bool coupeApres(std::size_t chevron) const;

    std::string_view texte_;
    std::size_t position_ = 0;
};

// How a stretch is cut into its lines: by the fragment rules, or at line ends alone where its
// reader found that no fragment of it is cut at a tag nor holds a comment or a CDATA section (a
// point's inner lines, one element to a line, as most files write them), which gives the same
// pieces for less work.
enum class TDecoupe : std::uint8_t { fragments, lignes };

// A list of fragments that follow one another in one text: those of a stretch of it, from
// `debut` to `fin`. It keeps only the text and the bounds, and cuts the stretch again when it is
// walked: a million track points then cost a few words each instead of a string per line. Where
// a bound falls inside a fragment, the piece on the stretch's side counts only when it holds
// more than blanks: the blanks that indent a tag or end a line after it are the layout of the
// text around, not a line of their own.
class TListeFragments {
public:
    class Iterateur {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        Iterateur() = default;
        Iterateur(std::string_view texte, std::size_t debut, std::size_t fin, TDecoupe decoupe);
        std::string_view operator*() const { return courant_; }
        Iterateur& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return fini_; }

    private:
        void avance(bool premier);

        TCurseurFragments curseur_{{}};
        std::size_t fin_ = 0;
        std::string_view courant_;
        bool coupe_ = false; // the current piece stops at the bound, inside its fragment
        bool fini_ = true;
        TDecoupe decoupe_ = TDecoupe::fragments;
    };

    TListeFragments() = default;
    // The fragments of all of `texte`.
    explicit TListeFragments(std::string_view texte) : TListeFragments(texte, 0, texte.size()) {}
    TListeFragments(std::string_view texte, std::size_t debut, std::size_t fin,
                    TDecoupe decoupe = TDecoupe::fragments)
        : texte_(texte), debut_(debut), fin_(fin), decoupe_(decoupe) {}

    // The stretch, as written.
    [[nodiscard]] std::string_view texte() const { return texte_.substr(debut_, fin_ - debut_); }
    // Its pieces, each followed by CR LF, as one view of the text, where the text already holds
    // them so: a stretch cut at line ends alone, whose every line end is a CR LF, with only
    // blanks after the last one, and that ends before a byte that ends no line (the "<" of a
    // tag). None otherwise, or when it holds no line end. A million records are written so with
    // one copy each.
    [[nodiscard]] std::optional<std::string_view> enUnMorceau() const;
    [[nodiscard]] bool empty() const { return begin() == end(); }
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] Iterateur begin() const { return {texte_, debut_, fin_, decoupe_}; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    std::string_view texte_;
    std::size_t debut_ = 0;
    std::size_t fin_ = 0;
    TDecoupe decoupe_ = TDecoupe::fragments;
};
