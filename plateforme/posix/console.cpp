#include "plateforme/console.h"

#include <unistd.h>

bool erreursSurTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}
