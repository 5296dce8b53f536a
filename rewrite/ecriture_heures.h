#pragma once

#include "rewrite/heures_recalculees.h"
#include "rewrite/lignes.h"
#include "track/commun.h"

#include <cstddef>
#include <cstdint>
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

// The times of a lot of records, in the output's order: first as the input writes them, then
// the new ones, made from them one after the other, then written out with the records. Each
// thread that writes lots has its own.
class alignas(64) THeuresPreparees {
public:
    void vide() { heures_.clear(); }
    // `valeur`: the value as the input writes it, a view into its point's lines.
    void ajoute(std::string_view valeur, THeureXml heure) { heures_.push_back({valeur, heure}); }
    [[nodiscard]] THeureXml& operator[](std::size_t rang) { return heures_[rang].heure; }
    [[nodiscard]] std::string_view valeur(std::size_t rang) const { return heures_[rang].valeur; }
    // The `rang`-th time as it is written: valid until the next call.
    [[nodiscard]] std::string_view ecrite(std::size_t rang);

private:
    struct THeureLue {
        std::string_view valeur;
        THeureXml heure;
    };
    std::vector<THeureLue> heures_;
    std::string valeur_; // the value written last, kept for its buffer
};

// Thrown while an output is written, when its times turn out not to be recomputable after all
// (see TEcritureHeures and avecRepli).
struct THeuresNonRecalculables {};

// Writes the points' records of one output, one after the other, with their times as chosen.
// When every point has not exactly one readable time, or the new times would leave the years a
// value can write, the times are written as they are, and note() says why. An output that adds
// no step needs nothing from all the times before it starts: they are read as it is written,
// and checked then; what fails throws THeuresNonRecalculables (see avecRepli).
class TEcritureHeures {
public:
    // `avecPasAjoute`: the output goes from the last point on to the first one. `plage`: the
    // points whose records it writes (a new start's track); the first time read among them
    // starts the new ones, and the step it adds lasts the median of their steps.
    TEcritureHeures(THeures choix, const TListePoints& liste, bool avecPasAjoute,
                    TPlagePoints plage = tousLesPoints);

    // A record in three steps, so that two threads can write records at once: the time of the
    // point `index`, added to `preparees`; then the new time of the output's next record, the
    // `rang`-th of `preparees`, the records taken in the output's order; then the record with
    // it. The first two do nothing when the times are not recomputed.
    void lis(std::size_t index, THeuresPreparees& preparees) const;
    void enchaine(std::size_t index, THeuresPreparees& preparees, std::size_t rang);
    void ecrit(TLignes& sortie, std::size_t index, THeuresPreparees& preparees,
               std::size_t rang) const;

    // Empty unless the times could not be recomputed as chosen; empty also for a track without
    // any time, where there was nothing to recompute.
    [[nodiscard]] const std::string& note() const { return note_; }

    // The times turned out not to be recomputable while an output was written: from now on
    // they are written as they are, and note() says why.
    void renonce();

private:
    // How the times to recompute are found in the records.
    enum class TLecture : std::uint8_t {
        aucune,   // the times are not recomputed
        placees,  // where the check beforehand found them
        cherchees // looked for as the records are written
    };

    void commence(TTemps premiere, TTemps pasAjoute);

    const TListePoints& liste_;
    THeures choix_;
    TLecture lecture_ = TLecture::aucune;
    // Where each point's time value stands, when the check beforehand found them.
    std::vector<TPlaceCourte, TAllocateurBrut<TPlaceCourte>> valeurs_;
    std::string note_;
    // The new times as they run, which enchaine() moves on at every record while another thread
    // writes records: on a cache line of their own, apart from what the writing reads.
    struct alignas(64) TSuiteHeures {
        std::optional<TNouvellesHeures> nouvelles;
        TTemps premiere; // the first record's
    } suite_;
};

// Runs `ecrire`, which writes an output with `heures`; when their times turn out not to be
// recomputable while it writes (THeuresNonRecalculables), `heures` gives them up, and `ecrire`
// runs again.
template <class Ecrire> auto avecRepli(TEcritureHeures& heures, const Ecrire& ecrire) {
    try {
        return ecrire();
    } catch (const THeuresNonRecalculables&) {
        heures.renonce();
        return ecrire();
    }
}
