#include "plateforme/descripteur.h"

#include <unistd.h>

bool ferme(int fd) {
    return ::close(fd) == 0;
}
