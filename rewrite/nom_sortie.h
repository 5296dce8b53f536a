#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where a file name's extension begins: at its last "." that comes after every "\", ":" and
// "/"; the name's length when there is no such ".".
[[nodiscard]] std::size_t debutExtension(std::string_view nomFichier);

// The first character of a label that may not go into an output file name, or none: a
// separator that would send the file elsewhere ("\\", "/", ":"), a NUL that would cut the
// name short, or something that could rewrite a terminal or disguise the name (C0 and C1
// control characters, DEL, the line and paragraph separators, Unicode direction overrides and
// isolates).
[[nodiscard]] std::optional<char32_t> caractereRefuse(std::string_view libelle);

// The output name: the file name with `insertion` put before its extension.
[[nodiscard]] std::string nomSortie(std::string_view nomFichier, std::string_view insertion);
