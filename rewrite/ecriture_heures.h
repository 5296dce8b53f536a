#pragma once

#include "rewrite/heures_recalculees.h"
#include "rewrite/lignes.h"
#include "track/commun.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What becomes of the points' times in an output.
enum class THeures {
    supprimer,  // their lines are left out
    recalculer, // they run forward in the output's order (see TNouvellesHeures)
    garder,     // they are written as they are
};

// The new times of a run of records, made in the output's order before the records are written,
// and written out with them: two threads can then write the records at once, each its own.
class alignas(64) THeuresPreparees {
public:
    void vide() { heures_.clear(); }
    void ajoute(THeureXml heure) { heures_.push_back(heure); }
    // The `rang`-th time as it is written: valid until the next call.
    [[nodiscard]] std::string_view ecrite(std::size_t rang);

private:
    std::vector<THeureXml> heures_;
    std::string valeur_; // the value written last, kept for its buffer
};

// Writes the points' records of one output, one after the other, with their times as chosen.
// When every point has not exactly one readable time, or the new times would leave the years a
// value can write, the times are written as they are, and note() says why.
class TEcritureHeures {
public:
    // `avecPasAjoute`: the output goes from the last point on to the first one.
    TEcritureHeures(THeures choix, const TListePoints& liste, bool avecPasAjoute);

    // A record in two steps, so that several threads can write records at once: the new time
    // of the output's next record, that of the point `index`, added to `preparees` (nothing
    // when the times are not recomputed); then the record, with the `rang`-th of them.
    void prepare(std::size_t index, THeuresPreparees& preparees) {
        if (suite_.nouvelles) {
            prepareHeure(index, preparees);
        }
    }
    void ecrit(TLignes& sortie, std::size_t index, THeuresPreparees& preparees,
               std::size_t rang) const;

    // Empty unless the times could not be recomputed as chosen.
    [[nodiscard]] const std::string& note() const { return note_; }

private:
    void prepareHeure(std::size_t index, THeuresPreparees& preparees);

    const TListePoints& liste_;
    THeures choix_;
    // Where each point's time value stands, read once beforehand; empty unless the times are
    // recomputed.
    std::vector<TPlaceValeur, TAllocateurBrut<TPlaceValeur>> valeurs_;
    std::string note_;
    // The new times as they run, which prepare() moves on at every record while other threads
    // write records: on a cache line of their own, apart from what those threads read.
    struct alignas(64) TSuiteHeures {
        std::optional<TNouvellesHeures> nouvelles;
        TTemps derniereEcrite;
    } suite_;
};
