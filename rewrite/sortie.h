#pragma once

#include "parallele/lots.h"
#include "rewrite/fichier_sortie.h"
#include "rewrite/messages.h"
#include "track/commun.h"
#include "track/retouche.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class TLignesTime { toutes, sansTime };

// A value of a point written otherwise: `ancien` is a view into one of the point's lines, and
// `nouveau` goes out in its place. None when `ancien` views nothing.
struct TRemplacement {
    std::string_view ancien;
    std::string_view nouveau;
};

// One point: its opening tag rebuilt from the lat and lon it has, its inner lines (its time
// elements left out on request, a value replaced on request), its closing tag; `balise` names
// the element ("trkpt", "rtept"...).
void ecritPoint(TLignes& sortie, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime, TRemplacement remplacement = {});

// Writes the lines, each followed by CR LF, each of `retouches` (of all those of the output, in
// the text's order) that stands wholly within them in place (see chaqueLigneRetouchee).
void ecritLignes(TLignes& sortie, const TListeFragments& lignes,
                 std::span<const TRetouche> retouches = {});

// Writes the file `nom` with `contenu` and tells how it went: success, or the failure to
// create the file and its cause, whatever went wrong. The file gets the permission bits
// `droits`, limited by the umask. None when `contenu` stopped the write (TSuite::arreter): no
// file is made, and one that bears the name stays as it was.
[[nodiscard]] std::optional<TMessage>
genereFichier(const std::string& nom, std::uint32_t droits,
              const std::function<TSuite(TFichierSortie&)>& contenu);
