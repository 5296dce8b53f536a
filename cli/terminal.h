#pragma once

#include <string>
#include <string_view>

// Text from a GPX file or a command line made safe to print on a terminal: C0 control
// characters and DEL as "\x1b"-style escapes, C1 controls, the line and paragraph separators
// and the Unicode direction overrides and isolates as "\u009b"-style escapes, bytes from 0x80
// to 0x9F that are not UTF-8 as "\x9b", so that a crafted label can neither rewrite the
// terminal nor disguise a name. Line feeds stay when `sautsDeLigne` is true (the program's own
// messages hold some).
[[nodiscard]] std::string echappe(std::string_view texte, bool sautsDeLigne = false);
