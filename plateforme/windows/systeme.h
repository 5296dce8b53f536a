#pragma once

// What the Windows implementations share: names in UTF-16, the handle behind a descriptor, and
// Windows' error codes as the error numbers the core tells apart.

#include <string>
#include <string_view>

#include <windows.h>

// `utf8` as Windows takes names.
[[nodiscard]] std::wstring large(std::string_view utf8);
// A name from Windows in UTF-8, as the core keeps names.
[[nodiscard]] std::string etroit(std::wstring_view utf16);
// The file `nom` of the folder open on `dossier`.
[[nodiscard]] std::wstring cheminDans(int dossier, const char* nom);
[[nodiscard]] HANDLE poignee(int fd);
// A descriptor of the C library for the handle `h` just opened, in `mode` (_O_RDONLY...); -1
// with errno set when the opening failed or no descriptor can hold it (the handle is closed).
[[nodiscard]] int descripteurDe(HANDLE h, int mode);
// Sets errno from GetLastError().
void noteErreurWindows();
