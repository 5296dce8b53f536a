#pragma once

#include "plateforme/descripteur.h"

#include <cstdint>
#include <string>
#include <string_view>

// The steps of writing an output file beside others in its folder, on descriptors: the folder
// is opened once and every name is taken relative to it. Each returns -1 or false on failure,
// errno saying why, and the caller tells which step failed.

// Where the name of the file `chemin` begins within it, past the folders that lead to it.
[[nodiscard]] std::size_t debutNom(std::string_view chemin);
// Whether the system lets a file of a folder bear the name `nom`; errno ENAMETOOLONG when it
// is longer than a name may be, EINVAL when it is no name there otherwise.
[[nodiscard]] bool nomTenable(std::string_view nom);
// The folder `chemin`, opened to name files in it.
[[nodiscard]] int ouvreDossier(const std::string& chemin);
// A file of the folder with no name yet, open to write; errno EOPNOTSUPP where the folder's
// file system has no such files.
[[nodiscard]] int creeSansNom(int dossier, unsigned droits);
// A new file `nom` of the folder, open to write; errno EEXIST when the name is taken.
[[nodiscard]] int creeExclusif(int dossier, const char* nom, unsigned droits);
// Writes all of `octets` at `position`, whatever else writes the file meanwhile elsewhere.
[[nodiscard]] bool ecritA(int fd, std::string_view octets, std::int64_t position);
// Asks the disk to take these bytes already; only a request, whose failure shows again when
// the file is flushed.
void demandeEcriture(int fd, std::int64_t debut, std::int64_t taille) noexcept;
// Once it returns, the file's bytes are on the disk.
[[nodiscard]] bool vidange(int fd);
// Gives the file with no name (see creeSansNom) the name `nom` in its folder; errno EEXIST
// when the name is taken.
[[nodiscard]] bool donneNom(int fd, int dossier, const char* nom);
// Puts the file `ancien` in place of `nouveau` in one step: whoever opens `nouveau` finds the
// one or the other, whole.
[[nodiscard]] bool remplace(int dossier, const char* ancien, const char* nouveau);
