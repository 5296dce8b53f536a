#include "plateforme/erreurs_systeme.h"

// Windows' codes reach the core as the C library's numbers (see noteErreurWindows), which have
// none for a quota: a full quota comes as a full disk.
bool quotaDepasse(int /*code*/) {
    return false;
}
