#pragma once

#include <string>
#include <string_view>

// Where a file name's extension begins: at its last "." that comes after every "\", ":" and
// "/"; the name's length when there is no such ".".
[[nodiscard]] std::size_t debutExtension(std::string_view nomFichier);

// Whether a label may go into an output file name: no separator that would send the file
// elsewhere ("\\", "/", ":"), no NUL that would cut the name short, and nothing that could
// rewrite a terminal or disguise the name (C0 and C1 control characters, DEL, the line and
// paragraph separators, Unicode direction overrides and isolates).
[[nodiscard]] bool libelleAccepte(std::string_view libelle);

// The output name: the file name with `insertion` put before its extension.
[[nodiscard]] std::string nomSortie(std::string_view nomFichier, std::string_view insertion);
