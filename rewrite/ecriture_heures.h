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

// The new time values of a run of records, made in the output's order before the records are
// written: two threads can then write the records at once.
class THeuresPreparees {
public:
    void vide() {
        octets_.clear();
        fins_.clear();
    }
    void ajoute(std::string_view valeur) {
        octets_ += valeur;
        fins_.push_back(octets_.size());
    }
    [[nodiscard]] std::string_view operator[](std::size_t rang) const {
        const std::size_t debut = rang == 0 ? 0 : fins_[rang - 1];
        return std::string_view(octets_).substr(debut, fins_[rang] - debut);
    }

private:
    std::string octets_;
    std::vector<std::size_t> fins_; // where each value ends in octets_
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
        if (nouvelles_) {
            prepareHeure(index, preparees);
        }
    }
    void ecrit(TLignes& sortie, std::size_t index, const THeuresPreparees& preparees,
               std::size_t rang) const;

    // Empty unless the times could not be recomputed as chosen.
    [[nodiscard]] const std::string& note() const { return note_; }

private:
    void prepareHeure(std::size_t index, THeuresPreparees& preparees);

    const TListePoints& liste_;
    THeures choix_;
    std::optional<TNouvellesHeures> nouvelles_;
    // Where each point's time value stands, read once beforehand.
    std::vector<TPlaceValeur, TAllocateurBrut<TPlaceValeur>> valeurs_;
    TTemps derniereEcrite_;
    std::string valeur_; // the value made last, kept for its buffer
    std::string note_;
};
