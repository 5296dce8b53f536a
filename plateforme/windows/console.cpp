#include "plateforme/console.h"

#include "plateforme/windows/systeme.h"

#include <algorithm>
#include <string>

#include <fcntl.h>
#include <io.h>

namespace {

// The console that `flux` writes to; none for a file, a pipe or the NUL device.
HANDLE consoleDe(std::FILE* flux) {
    const HANDLE h = poignee(::_fileno(flux));
    DWORD mode = 0;
    return ::GetConsoleMode(h, &mode) != 0 ? h : nullptr;
}

} // namespace

void prepareConsole() {
    (void)::_setmode(::_fileno(stdout), _O_BINARY);
    (void)::_setmode(::_fileno(stderr), _O_BINARY);
}

bool erreursSurTerminal() {
    return consoleDe(stderr) != nullptr;
}

// In UTF-16 through WriteConsoleW rather than by a UTF-8 code page (SetConsoleOutputCP): that
// shows the same on every version of the console, and leaves the code page of the console,
// which outlives the program, as the user had it.
void ecritTexte(std::FILE* flux, std::string_view texte) {
    const HANDLE console = consoleDe(flux);
    if (console == nullptr) {
        std::fwrite(texte.data(), 1, texte.size(), flux);
        return;
    }
    // What the C library still holds goes first.
    std::fflush(flux);
    const std::wstring large = ::large(texte);
    // Older consoles take at most some 64 KiB a call; a pair of surrogates stays whole.
    constexpr std::size_t morceauMax = 8192;
    for (std::size_t debut = 0; debut < large.size();) {
        std::size_t taille = std::min(morceauMax, large.size() - debut);
        if (debut + taille < large.size() && IS_HIGH_SURROGATE(large[debut + taille - 1])) {
            --taille;
        }
        DWORD ecrits = 0;
        if (::WriteConsoleW(console, large.data() + debut, static_cast<DWORD>(taille), &ecrits,
                            nullptr) == 0) {
            return;
        }
        debut += taille;
    }
}
