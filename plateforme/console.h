#pragma once

#include <cstdio>
#include <string_view>

// Makes the standard output and error take the program's bytes as they are, whatever reads
// them: no line end turned into CR LF on Windows.
void prepareConsole();

// Whether the error output is a terminal or a console, where a line may be written over after
// a carriage return.
[[nodiscard]] bool erreursSurTerminal();

// Writes the UTF-8 text `texte` to `flux` (the standard output or error): to a file or a pipe
// its bytes as they are, to a Windows console the characters they stand for, which its code
// page would show otherwise.
void ecritTexte(std::FILE* flux, std::string_view texte);
