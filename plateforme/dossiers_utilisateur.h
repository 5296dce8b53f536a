#pragma once

#include <string>
#include <string_view>

// Where this system keeps a program's files for the user who runs it, named as the core names
// files (UTF-8 on Windows): its settings, which follow the user from machine to machine where
// the system lets them, and its caches, which stay on this machine. The folders are not
// created here; each is empty when the system tells none.
struct TDossiersUtilisateur {
    std::string reglages;
    std::string caches;
};

// For the program named `programme` ("Vireloup"): on Linux ~/.config/vireloup and
// ~/.cache/vireloup (or below XDG_CONFIG_HOME and XDG_CACHE_HOME), on Windows
// %APPDATA%\Vireloup and %LOCALAPPDATA%\Vireloup.
[[nodiscard]] TDossiersUtilisateur dossiersUtilisateur(std::string_view programme);
