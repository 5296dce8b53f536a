#pragma once

#include "track/fragments.h"
#include "track/memoire.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One track point as read. `lat`, `lon` and `lignes` are views into the text that was read;
// whoever holds the point keeps that text alive (see TListePoints and TTrace).
struct TPoint {
    std::string_view lat;
    std::string_view lon;
    std::string nom;
    TListeFragments lignes;

    void extraitLat(std::string_view ouvrante);
    void extraitLon(std::string_view ouvrante);
    void ajouteLigne(std::string_view fragment) { lignes.ajoute(fragment); }
    void extraitNom(std::int32_t ordinal);
};

// The fragments around the points of one file read.
struct TTrace {
    TListeFragments entete;
    TListeFragments pied;
    std::shared_ptr<const void> texte; // the bytes that entete and pied view
};

using TPoints = std::vector<TPoint, TAllocateurGrandsBlocs<TPoint>>;

// The points of one file read, in file order.
struct TListePoints {
    TPoints points;
    std::shared_ptr<const void> texte; // the bytes that the points view
};

// Cuts one line (without its line end) at every "><": the ">" ends one fragment, the "<" begins
// the next. The fragments are views into the line and give it back when joined.
[[nodiscard]] std::vector<std::string_view> decoupeLigne(std::string_view ligne);
