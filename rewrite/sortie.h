#pragma once

#include "rewrite/fichier_sortie.h"
#include "rewrite/messages.h"
#include "track/commun.h"

#include <functional>
#include <string>
#include <string_view>

// Where a file name's extension begins: at its last "." that comes after every "\", ":" and
// "/"; the name's length when there is no such ".".
[[nodiscard]] std::size_t debutExtension(std::string_view nomFichier);

// Whether a label may go into an output file name: no separator that would send the file
// elsewhere ("\\", "/", ":"), no NUL that would cut the name short, and nothing that could
// rewrite a terminal or disguise the name (control characters, DEL, Unicode direction
// overrides and isolates).
[[nodiscard]] bool libelleAccepte(std::string_view libelle);

// The output name: the file name with `insertion` put before its extension.
[[nodiscard]] std::string nomSortie(std::string_view nomFichier, std::string_view insertion);

enum class TLignesTime { toutes, sansTime };

// One point: its opening tag rebuilt from lat and lon, its inner lines (its time elements left
// out on request), its closing tag; `balise` names the element ("trkpt", "rtept"...).
void ecritPoint(TFichierSortie& fichier, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime);

void ecritLignes(TFichierSortie& fichier, const TListeFragments& lignes);

// Writes the file `nom` with `contenu` and tells how it went: success, or the failure to
// create the file, whatever went wrong. The file gets the permission bits `droits`, limited
// by the umask.
[[nodiscard]] TMessage genereFichier(const std::string& nom, std::uint32_t droits,
                                     const std::function<void(TFichierSortie&)>& contenu);
