#pragma once

// What the Windows implementations share: Windows' time, names in UTF-16, the handle behind a
// descriptor, and Windows' error codes as the error numbers the core tells apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

// Windows counts time in steps of 100 ns since 1601.
inline constexpr std::int64_t pasParSeconde = 10'000'000;
inline constexpr std::int64_t secondes1601a1970 = 11'644'473'600;
[[nodiscard]] inline std::int64_t pasDe(const FILETIME& instant) {
    return (static_cast<std::int64_t>(instant.dwHighDateTime) << 32) | instant.dwLowDateTime;
}

// `utf8` as Windows takes names.
[[nodiscard]] std::wstring large(std::string_view utf8);
// A name from Windows in UTF-8, as the core keeps names.
[[nodiscard]] std::string etroit(std::wstring_view utf16);
// The file `nom` of the folder open on `dossier`, as a long path ("\\?\C:\..."), which
// Windows takes as it is: no limit of 260 characters, no device names, no dots dropped.
[[nodiscard]] std::wstring cheminDans(int dossier, const char* nom);
[[nodiscard]] HANDLE poignee(int fd);
// A descriptor of the C library for the handle `h` just opened, in `mode` (_O_RDONLY...); -1
// with errno set when the opening failed or no descriptor can hold it (the handle is closed).
[[nodiscard]] int descripteurDe(HANDLE h, int mode);
// The C library's number that the core tells Windows' error `code` by.
[[nodiscard]] int numeroErreur(DWORD code);
// Sets errno from GetLastError().
void noteErreurWindows();
// Takes the read-only attribute off the file `chemin`, which Windows will neither remove nor
// replace with it: the attributes it had, to give back; none when it had no such attribute (or
// is a folder, or cannot be changed).
[[nodiscard]] std::optional<DWORD> oteLectureSeule(const std::wstring& chemin);
