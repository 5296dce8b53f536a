#pragma once

#include "rewrite/heures_recalculees.h"
#include "rewrite/lignes.h"
#include "track/commun.h"

#include <cstddef>
#include <optional>
#include <string>

// What becomes of the points' times in an output.
enum class THeures {
    supprimer,  // their lines are left out
    recalculer, // they run forward in the output's order (see TNouvellesHeures)
    garder,     // they are written as they are
};

// Writes the points' records of one output, one after the other, with their times as chosen.
// When every point has not exactly one readable time, or the new times would leave the years a
// value can write, the times are written as they are, and note() says why.
class TEcritureHeures {
public:
    // `avecPasAjoute`: the output goes from the last point on to the first one.
    TEcritureHeures(THeures choix, const TListePoints& liste, bool avecPasAjoute);

    // Writes the record of the point `index`, the output's next one.
    void ecrit(TLignes& sortie, std::size_t index);
    // Whether each record is written alone, whatever came before it (the times are written as
    // they are, or left out): then several threads may write records at once.
    [[nodiscard]] bool ordreLibre() const { return !nouvelles_; }

    // Empty unless the times could not be recomputed as chosen.
    [[nodiscard]] const std::string& note() const { return note_; }

private:
    const TListePoints& liste_;
    THeures choix_;
    std::optional<TNouvellesHeures> nouvelles_;
    // Where each point's time value stands, read once beforehand.
    std::vector<TPlaceValeur, TAllocateurBrut<TPlaceValeur>> valeurs_;
    TTemps derniereEcrite_;
    std::string valeur_; // the value written last, kept for its buffer
    std::string note_;
};
