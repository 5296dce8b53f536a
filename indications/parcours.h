#pragma once

#include "geometrie/parcours.h"
#include "geometrie/profil.h"
#include "track/commun.h"
#include "track/traces_points.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Metres along a track as the file rides it (see serieProfil of the file as read, its gaps left
// out) to one of its points; a point without a position counts where the positioned point
// before it stands in the track (or the one after, at the track's start).
class TMetresTrace {
public:
    TMetresTrace(const TSerieProfil& lue, TPlagePoints plage);

    [[nodiscard]] double en(std::size_t i) const { return metres_[i - debut_]; }

private:
    std::size_t debut_;
    std::vector<double> metres_; // a point of the track each: looked up a million times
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
    // Seconds a metre where the instructions tell nothing: over a straight line that the output
    // draws.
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

// One track of the file as an output in the order `ordre` writes it: its records in the order
// of the ride (see parcours), ranked from 0, the chosen point of a loop at both ends, each with
// the metres along the ride written (see serieProfil) to it.
class TParcoursEcrit {
public:
    // `morceaux` and `serie`: the ride that the output writes, and its series.
    TParcoursEcrit(TPlagePoints plage, const TOrdreSortie& ordre, std::size_t nombrePoints,
                   std::span<const TMorceau> morceaux, const TSerieProfil& serie);

    // Whether the output writes the track otherwise: false for a track that a new start in
    // another track leaves as it is.
    [[nodiscard]] bool recrit() const { return recrit_; }
    // Whether the ride runs the track the other way.
    [[nodiscard]] bool inverse() const { return inverse_; }
    // The rank of the first record of the point `i` of the track.
    [[nodiscard]] std::size_t rang(std::size_t i) const;
    [[nodiscard]] std::size_t dernierRang() const { return metres_.size() - 1; }
    // The point that the record of that rank writes.
    [[nodiscard]] std::size_t point(std::size_t rang) const;
    // The record's rank among all the records of the output, from 0.
    [[nodiscard]] std::size_t indexEcrit(std::size_t rang) const { return base_ + rang; }
    [[nodiscard]] double metres(std::size_t rang) const { return metres_[rang]; }
    // The seconds along the ride to each record: along each step of the file at the pace that
    // `allures` gives it, over each straight line that the output draws at the mean pace.
    [[nodiscard]] std::vector<double> secondes(const TAllures& allures) const;

private:
    // The run that writes the record of rank `rang`, and the rank of its first record.
    [[nodiscard]] std::pair<std::size_t, std::size_t> morceauDe(std::size_t rang) const;

    std::vector<TMorceau> morceaux_; // the track's, in the ride's order
    std::vector<double> metres_;     // a record each
    std::size_t base_ = 0;
    bool recrit_ = true;
    bool inverse_ = false;
};
