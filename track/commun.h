#pragma once

#include "track/fragments.h"
#include "track/memoire.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One track or route point as read: its latitude and longitude as written, its label, and its inner
// lines. All of them are views into the text that was read; whoever holds the point keeps that
// text alive (see TListePoints). The record is packed, pointers first and 32-bit lengths
// after, because a track can hold millions of points and each one is built in one pass and
// never copied: 48 bytes a point instead of 88 with four string members.
class TPoint {
public:
    [[nodiscard]] std::string_view lat() const { return {lat_, latTaille_}; }
    [[nodiscard]] std::string_view lon() const { return {lon_, lonTaille_}; }
    // The text of its last name element (entities decoded, CDATA unwrapped), or else its
    // ordinal in decimal digits; never empty.
    [[nodiscard]] std::string nom() const;
    [[nodiscard]] TListeFragments lignes() const;

    void extraitLat(std::string_view ouvrante);
    void extraitLon(std::string_view ouvrante);
    void ajouteLigne(std::string_view fragment);
    void extraitNom(std::int32_t ordinal);

private:
    const char* lat_ = "";
    const char* lon_ = "";
    const char* nom_ = nullptr; // the name element's content as written; null: the label is
                                // the ordinal held in nomTaille_
    const char* lignes_ = nullptr;
    std::uint32_t latTaille_ = 0;
    std::uint32_t lonTaille_ = 0;
    std::uint32_t nomTaille_ = 0;
    std::uint32_t lignesTaille_ = 0;
};

// Texts longer than this cannot be held in a point; the reader refuses larger files.
inline constexpr std::uint64_t tailleMaximale = UINT32_MAX;

// The fragments around the points of one file read.
struct TTrace {
    TListeFragments entete;
    TListeFragments pied;
    std::shared_ptr<const void> texte; // the bytes that entete and pied view
    // The read and write bits of the file read: its outputs get them, as a copy would.
    std::uint32_t droits = 0666;
};

using TPoints = TTableauGrand<TPoint>;

// The points of one file read, in file order.
struct TListePoints {
    TPoints points;
    std::shared_ptr<const void> texte; // the bytes that the points view
    // The points' element as the file names it ("trkpt", "rtept", or with a namespace prefix
    // such as "gpx:trkpt"): the output writes its records with it.
    std::string balise = "trkpt";
    // How many track segments (or tracks, or routes) the points came from; they are read, and
    // written, as one run.
    int segments = 1;
};

// Cuts one line (without its line end) into its fragments (see TCurseurFragments). The
// fragments are views into the line and give it back when joined.
[[nodiscard]] std::vector<std::string_view> decoupeLigne(std::string_view ligne);
