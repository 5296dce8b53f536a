#pragma once

#include "rewrite/heures_recalculees.h"
#include "rewrite/lignes.h"
#include "rewrite/messages.h"
#include "track/commun.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // Each thread writes its values here at every record. The buffer is wider than two cache
    // lines, so that no line holds a value of this thread's and one of the other's: small
    // buffers of the two were found side by side (a heap chunk that one thread had freed, reused
    // by the other), which made a run of points a third slower.
    THeuresPreparees() { valeur_.reserve(128); }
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

// Writes the points' records of one output, one after the other, with their times as chosen.
// When every point has not exactly one readable time, or the new times would leave the years a
// value can write, the times are written as they are, and note() says why. An output that adds
// no step needs nothing from all the times before it starts: they are read as it is written,
// and checked then; when one fails, lis() or enchaine() says so, that output stops, and it is
// written again once renonce() has given the times up (see avecRepli).
class TEcritureHeures {
public:
    // `avecPasAjoute`: the output goes from the last point on to the first one. `plage`: the
    // points whose records it writes (a new start's track); the first time read among them
    // starts the new ones, and the step it adds lasts the median of their steps.
    TEcritureHeures(THeures choix, const TListePoints& liste, bool avecPasAjoute,
                    TPlagePoints plage = tousLesPoints);

    // A record in three steps, of which only the second must follow the output's order, so
    // that records can be made on several threads: the time of the point `index`, added to
    // `preparees`; then the new time of the output's next record, the `rang`-th of
    // `preparees`; then the record with it. The first two do nothing when the times are not
    // recomputed, and tell whether the time could be read, and its new value written: when
    // not, the output's times are not recomputable after all (see renonce()).
    [[nodiscard]] bool lis(std::size_t index, THeuresPreparees& preparees) const;
    [[nodiscard]] bool enchaine(std::size_t index, THeuresPreparees& preparees, std::size_t rang);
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
    TPlagePoints plage_; // the points whose times are written anew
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

// Runs `ecrire`, which writes an output with `heures` through genereFichier(); when the output
// stopped because its times turned out not to be recomputable (no message), `heures` gives them
// up, and `ecrire` runs again. The write stops through its result rather than checking every
// time beforehand: that check would read them all once more and keep where each stands, a
// twentieth longer and 4 bytes a point on a long track whose times are sound, and only a track
// whose times fail near its end would gain by it (a tenth).
template <class Ecrire> TMessage avecRepli(TEcritureHeures& heures, const Ecrire& ecrire) {
    if (std::optional<TMessage> message = ecrire()) {
        return *std::move(message);
    }
    heures.renonce();
    // Times written as they are never stop an output.
    return ecrire().value();
}
