#pragma once

#include "indications/mendage.h"
#include "rewrite/ecriture_heures.h"
#include "rewrite/messages.h"
#include "track/commun.h"

#include <cstdint>
#include <optional>
#include <string>

// Whether the name of each track that an action rewrites says what it did (see ajoutAuNom).
enum class TNomTrace : std::uint8_t { inchange, ditLAction };

// What the change of starting point takes from the window.
struct TEntreesChgOrg {
    std::string nomFichier; // the file name field's text, as it stands
    std::string libelle;    // the starting point chooser's text: goes into the output name
    int indexChoisi = -1;   // the chooser's selected entry, -1 for none: the starting point
    THeures heures = THeures::supprimer;
    bool supprimeBounds = true; // leave out a header's bounds element written on one line
    bool inverse = false;       // the loop runs the other way
    TNomTrace nomTrace = TNomTrace::inchange;
    TIndications indications = TIndications::retourner;
};

// The name that the change of starting point writes under, beside the input: "_DEP_" and the
// label as libelleDansNom puts it in a name, or as it stands when it leaves no usable name (the
// name that a refusal then gives), then "_INV" for a loop that runs the other way.
[[nodiscard]] std::string nomSortieChgOrg(const TEntreesChgOrg& entrees);

// Why the change of starting point would write nothing, found before anything is written or
// asked: no track read, the file read changed since, a starting point outside the list, a
// label that cannot name a file. None when it can go ahead.
[[nodiscard]] std::optional<TMessage> refusChangeOrigine(const TEntreesChgOrg& entrees,
                                                         const std::optional<TListePoints>& points,
                                                         const std::optional<TTrace>& autour);

// Writes the track that holds the chosen point from it to the track's last point, then from the
// track's first back to it (or that ride the other way: from it back to the track's first
// point, then from the last back to it), and the rest of the file as it was, beside the input
// under nomSortieChgOrg(); the label inside the file is left as it is. Returns the one message
// to show, with a note when the times could not be recomputed as asked. The turn instructions
// go as `entrees.indications` says (see mendeIndications), with a note of their own.
[[nodiscard]] TMessage changeOrigine(const TEntreesChgOrg& entrees,
                                     const std::optional<TListePoints>& points,
                                     const std::optional<TTrace>& autour);

// The name that the reversal writes under, beside the input.
[[nodiscard]] std::string nomSortieInverse(const std::string& nomFichier);

// Why the reversal would write nothing, found before anything is written or asked: no track
// read, points that stand where no track holds them. None when it can go ahead.
[[nodiscard]] std::optional<TMessage> refusInverseOrdre(const std::string& nomFichier,
                                                        const std::optional<TListePoints>& points,
                                                        const std::optional<TTrace>& autour);

// Writes the track with its points in reverse order under the file name with "_INV", the turn
// instructions as `indications` says, with the notes that changeOrigine() gives.
[[nodiscard]] TMessage inverseOrdre(const std::string& nomFichier, THeures heures,
                                    const std::optional<TListePoints>& points,
                                    const std::optional<TTrace>& autour,
                                    TNomTrace nomTrace = TNomTrace::inchange,
                                    TIndications indications = TIndications::retourner);
