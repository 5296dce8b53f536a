#pragma once

#include <string>
#include <string_view>

// What shows a file to be no text that the reader can take: refused with ETraceInvalide and
// the cause. Each check looks at a few bytes, or at a part of the text that the reader passes
// over once anyway: a read that succeeds never looks through a point's bytes for them.

// Its first bytes: compressed data (gzip, zip, bzip2, xz), or a text in UTF-16 or UTF-32, by
// its byte order mark or by the NUL bytes that its first characters hold (the tags are ASCII).
// UTF-8, with or without its mark, and the 8-bit encodings that keep ASCII as it is pass.
void refuseDebutIllisible(std::string_view texte, const std::string& chemin);

// A NUL byte in `partie` (the text around the points, or the whole of a file that gives no
// document): no text holds one. A tar archive holds the GPX text between headers and padding of
// NUL bytes; an image or an executable holds them anywhere.
void refuseOctetNul(std::string_view partie, const std::string& chemin);
