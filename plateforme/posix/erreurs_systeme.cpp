#include "plateforme/erreurs_systeme.h"

#include <cerrno>

bool quotaDepasse(int code) {
    return code == EDQUOT;
}
