#pragma once

#include "track/fragments.h"
#include "track/retouche.h"

#include <functional>
#include <span>
#include <string_view>

// Those of `retouches` (in the text's order) that stand wholly within `troncon`, a view of the
// text they view.
[[nodiscard]] std::span<const TRetouche> retouchesDans(std::span<const TRetouche> retouches,
                                                       std::string_view troncon);

// Whether the retouche's new text takes its place within a line as it is: nothing to cut into
// lines, nothing left out, no line end replaced.
[[nodiscard]] bool dansUneLigne(const TRetouche& retouche);

// Gives each line of `lignes` as an output writes it, the `retouches` that stand wholly within
// them (of all those of the output, in the text's order) in place: the new text of each takes
// the place of its bytes, its first line joined to what stands before them on their line, its
// last line to what follows them. A line that only a text left out has made blank is not
// given. `ligne` gets a view that lasts until it returns, and whether a retouche made it.
void chaqueLigneRetouchee(const TListeFragments& lignes, std::span<const TRetouche> retouches,
                          const std::function<void(std::string_view, bool)>& ligne);
