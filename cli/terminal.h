#pragma once

#include <string>
#include <string_view>

// Text from a GPX file or a command line made safe to print on a terminal: control characters
// and DEL as "\x1b"-style escapes, Unicode direction overrides and isolates as "\u202e"-style
// escapes, so that a crafted label can neither rewrite the terminal nor disguise a name. Line
// feeds stay when `sautsDeLigne` is true (the program's own messages hold some).
[[nodiscard]] std::string echappe(std::string_view texte, bool sautsDeLigne = false);
