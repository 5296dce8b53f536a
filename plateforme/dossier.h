#pragma once

#include <ctime>
#include <functional>
#include <optional>

// The names of a folder, the folder given by a descriptor open on it (names are taken relative
// to it). Nothing here fails: a folder that cannot be listed has no name to give, and a name
// that cannot be removed stays.

// Calls `action` with each name of the folder, in the folder's own order.
void pourChaqueNom(int dossier, const std::function<void(const char* nom)>& action);
// When the file `nom` (itself, not what a link names) was last written, in seconds since 1970;
// none when it cannot be known.
[[nodiscard]] std::optional<std::time_t> instantEcriture(int dossier, const char* nom);
void retireNom(int dossier, const char* nom) noexcept;
