#pragma once

#include "rewrite/fichier_sortie.h"
#include "rewrite/messages.h"
#include "track/commun.h"

#include <functional>
#include <string>
#include <string_view>

enum class TLignesTime { toutes, sansTime };

// One point: its opening tag rebuilt from lat and lon, its inner lines (its time elements left
// out on request), its closing tag; `balise` names the element ("trkpt", "rtept"...).
void ecritPoint(TFichierSortie& fichier, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime);

void ecritLignes(TFichierSortie& fichier, const TListeFragments& lignes);

// Writes the file `nom` with `contenu` and tells how it went: success, or the failure to
// create the file and its cause, whatever went wrong. The file gets the permission bits
// `droits`, limited by the umask.
[[nodiscard]] TMessage genereFichier(const std::string& nom, std::uint32_t droits,
                                     const std::function<void(TFichierSortie&)>& contenu);
