#include "plateforme/console.h"

#include <unistd.h>

void prepareConsole() {}

bool erreursSurTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void ecritTexte(std::FILE* flux, std::string_view texte) {
    std::fwrite(texte.data(), 1, texte.size(), flux);
}
