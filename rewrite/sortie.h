#pragma once

#include "parallele/lots.h"
#include "rewrite/fichier_sortie.h"
#include "rewrite/messages.h"
#include "track/commun.h"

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

// A piece of the text around the points written otherwise: `ancien` views it in the text read
// (at least one byte, within one line), and `nouveau` goes out in its place.
struct TRetouche {
    std::string_view ancien;
    std::string nouveau;
};

// The lines, each retouche that stands in one written in its place; `retouches` come in the
// text's order.
void ecritLignes(TLignes& sortie, const TListeFragments& lignes,
                 std::span<const TRetouche> retouches = {});
// One line so, then CR LF.
void ecritLigne(TLignes& sortie, std::string_view ligne, std::span<const TRetouche> retouches);

// Writes the file `nom` with `contenu` and tells how it went: success, or the failure to
// create the file and its cause, whatever went wrong. The file gets the permission bits
// `droits`, limited by the umask. None when `contenu` stopped the write (TSuite::arreter): no
// file is made, and one that bears the name stays as it was.
[[nodiscard]] std::optional<TMessage>
genereFichier(const std::string& nom, std::uint32_t droits,
              const std::function<TSuite(TFichierSortie&)>& contenu);
