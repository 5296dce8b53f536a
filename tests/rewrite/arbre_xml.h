#pragma once

#include <optional>
#include <string>
#include <vector>

// A GPX file as an XML reader sees it, to compare outputs with what they must hold whatever
// their layout: elements with their attributes (of a point, its latitude and longitude only,
// the attributes its record keeps), comments, and text (the whole text of an element without
// child elements; elsewhere, only what is more than blanks).
struct TNoeud {
    enum class TGenre { element, commentaire, texte };
    TGenre genre = TGenre::element;
    std::string nom = {};    // an element's local name
    std::string valeur = {}; // its attributes, or the comment's or the text's content
    std::vector<TNoeud> enfants = {};

    // One line per node, indented by depth.
    [[nodiscard]] std::string decrit(int profondeur = 0) const;
};

// The document's root element, or none when the bytes are not well-formed XML.
[[nodiscard]] std::optional<TNoeud> arbreXml(const std::string& octets);
// The document itself: the root element with the comments around it.
[[nodiscard]] std::optional<TNoeud> documentXml(const std::string& octets);

// The tree as the reversal must write it: the points' grandparents (tracks) in reverse order
// among their same-named siblings, their parents (segments) likewise within each, and the points
// of each in reverse order, each with the nodes that follow it up to the next point.
[[nodiscard]] TNoeud inverse(TNoeud racine);

// The tree as the change of starting point must write it with neither option: the points of the
// k-th point's grandparent (its track; counted from 0 in file order) from the k-th to the
// track's last, then from the track's first to the k-th (`inverse`: from the k-th down to the
// track's first, then from its last down to the k-th), in the track's first parent of points,
// each with the nodes that followed it up to the next point of its parent; the track's other
// parents that held points left out, and everything else as it was.
[[nodiscard]] TNoeud boucle(TNoeud racine, std::size_t k, bool inverse = false);

// The tree without the elements named `nom` whose parent is named one of `parents` (local
// names, whatever their prefix): the points' times, or the header's bounds, once left out.
[[nodiscard]] TNoeud sansEnfants(TNoeud racine, const std::vector<std::string>& parents,
                                 const std::string& nom);
