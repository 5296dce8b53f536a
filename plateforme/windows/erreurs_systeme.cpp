#include "plateforme/erreurs_systeme.h"

#include <cerrno>

// Windows' codes reach the core as these numbers (see noteErreurWindows).
TCauseSysteme causeSysteme(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return TCauseSysteme::absent;
    case EACCES:
    case EPERM:
        return TCauseSysteme::refuse;
    case EROFS:
        return TCauseSysteme::lectureSeule;
    case ENOSPC:
        return TCauseSysteme::disquePlein;
    case EFBIG:
        return TCauseSysteme::tropGrand;
    case EISDIR:
        return TCauseSysteme::dossier;
    case ENAMETOOLONG:
        return TCauseSysteme::nomTropLong;
    default:
        return TCauseSysteme::autre;
    }
}
