#pragma once

#include "geometrie/geometrie_trace.h"
#include "geometrie/profil.h"
#include "track/commun.h"
#include "track/ordre_points.h"
#include "track/traces_points.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Metres along the file's points to a point of one track, from the file's first positioned
// point (only their differences tell); a point without a position counts where the positioned
// point before it stands in the track (or the one after, at the track's start).
class TMetresTrace {
public:
    TMetresTrace(const TGeometrie& geometrie, TPlagePoints plage)
        : geometrie_(geometrie), plage_(plage) {}

    [[nodiscard]] double en(std::size_t i) const;
    // The track's first and last positioned points.
    [[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>> extremites() const;

private:
    const TGeometrie& geometrie_;
    TPlagePoints plage_;
};

// The time that a track takes in the file's order, from the route's own speeds: an instruction
// at a point gives the time from there to the next instruction (or to the track's end), which
// sets the pace of that stretch; a stretch without one goes at the route's mean pace.
class TAllures {
public:
    // `temps`: each instruction's point and its time to the next, in any order.
    TAllures(std::vector<std::pair<std::size_t, std::optional<double>>> temps,
             const TMetresTrace& metres, TPlagePoints plage);

    // Whether some stretch has a time and a length: without one, no time can be told.
    [[nodiscard]] bool connues() const { return metresConnus_ > 0; }
    // Seconds from the track's first point to the point `i`, in the file's order.
    [[nodiscard]] double secondes(std::size_t i) const;
    // Seconds a metre where the instructions tell nothing: over the seam of a loop.
    [[nodiscard]] double allureMoyenne() const {
        return connues() ? secondesConnues_ / metresConnus_ : 0;
    }

private:
    struct TTroncon {
        std::size_t debut;            // the point where it begins
        double metres;                // from the track's first point to there
        double secondes;              // the same in time
        std::optional<double> allure; // its seconds a metre, when the file gives its time
    };
    const TMetresTrace& metres_;
    std::vector<TTroncon> troncons_; // by their start
    double secondesConnues_ = 0;
    double metresConnus_ = 0;
};

// One track of the file as an output in the order `ordre` writes it: its points as the runs
// that the writers write (see ordreBoucle), one for a reversal (last to first), two for a new
// start in the track, a straight seam between them. Its records have ranks from 0, the chosen
// point of a loop at both ends.
class TParcoursEcrit {
public:
    TParcoursEcrit(TPlagePoints plage, const TOrdreSortie& ordre, const TPoints& points,
                   const TMetresTrace& metres);

    // Whether the output writes the track otherwise: false for a track that a new start in
    // another track leaves as it is.
    [[nodiscard]] bool recrit() const { return recrit_; }
    // Whether the ride runs the track the other way.
    [[nodiscard]] bool inverse() const { return inverse_; }
    // The rank of the first record of the point `i` of the track.
    [[nodiscard]] std::size_t rang(std::size_t i) const;
    [[nodiscard]] std::size_t dernierRang() const;
    // The point that the record of that rank writes.
    [[nodiscard]] std::size_t point(std::size_t rang) const;
    // The record's rank among all the records of the output, from 0.
    [[nodiscard]] std::size_t indexEcrit(std::size_t rang) const { return base_ + rang; }
    // Metres and seconds along the written ride, from its first record to that of `rang`.
    [[nodiscard]] double metres(std::size_t rang) const;
    [[nodiscard]] double secondes(std::size_t rang, const TAllures& allures) const;

private:
    // The run that writes the record of rank `rang`, and the rank of its first record.
    [[nodiscard]] std::pair<std::size_t, std::size_t> courseDe(std::size_t rang) const;
    // What `mesure` gives along the ride to the record of rank `rang`: along each run, then
    // `couture` over each seam.
    template <class Mesure>
    [[nodiscard]] double leLong(std::size_t rang, const Mesure& mesure, double couture) const;

    std::vector<TParcours> courses_;
    const TMetresTrace& metres_;
    double couture_ = 0; // metres from one run to the next
    std::size_t base_ = 0;
    bool recrit_ = true;
    bool inverse_ = false;
};
