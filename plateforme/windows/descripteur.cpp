#include "plateforme/descripteur.h"

#include <io.h>

bool ferme(int fd) {
    return ::_close(fd) == 0;
}
