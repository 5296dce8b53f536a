#pragma once

#include "track/commun.h"
#include "track/heure_xml.h"
#include "track/traces_points.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The time value of `point` at `place` in its record, which the times' reading found in it.
[[nodiscard]] std::string_view valeurPlacee(const TPoint& point, TPlaceCourte place);

// The points' times as their recomputation needs them, read once before anything is written.
struct TBilanHeures {
    // The index of the first point that has not exactly one readable time, if one has not: then
    // the times cannot be recomputed and nothing else is filled.
    std::optional<std::size_t> pointSansHeure;
    TTemps premiere; // the first point's time
    // The median of the durations of the steps from one point to the next: the duration of the
    // step that an output adds from the last point to the first.
    TTemps pasAjoute;
    // The recomputed times would leave the years that a value can write.
    bool horsLimites = false;
    // Where each point's time value stands in its record, 4 bytes a point, when every point
    // has one: the record need not be walked again when it is written.
    std::vector<TPlaceCourte, TAllocateurBrut<TPlaceCourte>> valeurs;
};

// `avecPasAjoute`: the output adds a step from the last point to the first. `plage`: the points
// whose times the output recomputes (a new start's, those of its track); the others are not read.
[[nodiscard]] TBilanHeures bilanHeures(const TPoints& points, bool avecPasAjoute,
                                       TPlagePoints plage = tousLesPoints);

// Gives the records of an output, in the order they are written, their new times: the first
// record gets the input's first time, and each next one the previous record's new time plus
// the duration of the step between their two points in the input, the difference of their
// times whichever way it runs. A step between two points that do not follow each other in the
// input (the last point to the first one) lasts `pasAjoute`. So the times never go back.
class TNouvellesHeures {
public:
    TNouvellesHeures(TTemps premiere, TTemps pasAjoute)
        : courante_(premiere), pasAjoute_(pasAjoute) {}

    // The new time of the next record, that of the point `index`, whose input time is `lue`.
    [[nodiscard]] TTemps suivante(std::size_t index, TTemps lue);

private:
    TTemps courante_;
    TTemps pasAjoute_;
    std::optional<std::size_t> indexPrecedent_;
    TTemps luePrecedente_;
};
