#pragma once

#include "rewrite/ecriture_heures.h"
#include "rewrite/messages.h"
#include "track/commun.h"

#include <optional>
#include <string>

// What the change of starting point takes from the window.
struct TEntreesChgOrg {
    std::string nomFichier; // the file name field's text, as it stands
    std::string libelle;    // the starting point chooser's text: goes into the output name
    int indexChoisi = -1;   // the chooser's selected entry, -1 for none: the starting point
    THeures heures = THeures::supprimer;
    bool supprimeBounds = true; // leave out a header's bounds element written on one line
};

// The name that the change of starting point writes under, beside the input: the label as
// libelleDansNom puts it in a name, or as it stands when it leaves no usable name (the name
// that a refusal then gives).
[[nodiscard]] std::string nomSortieChgOrg(const TEntreesChgOrg& entrees);

// Why the change of starting point would write nothing, found before anything is written or
// asked: no track read, the file read changed since, a starting point outside the list, a
// label that cannot name a file. None when it can go ahead.
[[nodiscard]] std::optional<TMessage> refusChangeOrigine(const TEntreesChgOrg& entrees,
                                                         const std::optional<TListePoints>& points,
                                                         const std::optional<TTrace>& autour);

// Writes the track that holds the chosen point from it to the track's last point, then from the
// track's first back to it, and the rest of the file as it was, beside the input under its name
// with "_DEP_" and the label, each character that a file name cannot hold made "-" (see
// libelleDansNom); the label inside the file is left as it is. Returns the one message to show,
// with a note when the times could not be recomputed as asked.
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

// Writes the track with its points in reverse order under the file name with "_INV".
[[nodiscard]] TMessage inverseOrdre(const std::string& nomFichier, THeures heures,
                                    const std::optional<TListePoints>& points,
                                    const std::optional<TTrace>& autour);
