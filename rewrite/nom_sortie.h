#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where a file name's extension begins: at its last "." that comes after every "\", ":" and
// "/"; the name's length when there is no such ".".
[[nodiscard]] std::size_t debutExtension(std::string_view nomFichier);

// What a label puts into an output file name. Each character that a file name cannot hold on
// Linux or on FAT and Windows becomes "-": the separators that would send the file elsewhere
// ("/", "\\", ":"), "*", "?", "\"", "<", ">", "|", and whatever could rewrite a terminal or
// disguise the name (C0 and C1 control characters, NUL among them, DEL, the line and paragraph
// separators, Unicode direction overrides and isolates). Blanks (spaces, tabs, line ends) and dots
// at the end go, as Windows would drop them. None when nothing of the label itself is left: only
// such characters, blanks and dots.
[[nodiscard]] std::optional<std::string> libelleDansNom(std::string_view libelle);

// The output name: the file name with `insertion` put before its extension.
[[nodiscard]] std::string nomSortie(std::string_view nomFichier, std::string_view insertion);
