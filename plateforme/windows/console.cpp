#include "plateforme/console.h"

#include <cstdio>

#include <io.h>

bool erreursSurTerminal() {
    return ::_isatty(::_fileno(stderr)) != 0;
}
