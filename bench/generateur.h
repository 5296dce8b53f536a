#pragma once

#include <cstdint>
#include <string>

enum class Disposition { unElementParLigne, uneSeuleLigne };

// Writes a synthetic GPX track of `nombrePoints` points, each with an elevation and a time
// element: one element per line with CR LF line ends and indentation, as GPS exports write
// them, or the whole file on a single line without blanks between its tags.
void genereTrace(const std::string& chemin, std::int64_t nombrePoints, Disposition disposition);
