#include "plateforme/erreurs_systeme.h"

#include <cerrno>

// The numbers of the C library, which each system's implementation gives its errors as.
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
    case EBUSY:
        return TCauseSysteme::occupe;
    // What a file's creation or opening says of a name that its file system refuses: a name of
    // Windows' kind on a FAT card, an NTFS disk or a shared folder.
    case EINVAL:
        return TCauseSysteme::nomIntenable;
    case ENAMETOOLONG:
        return TCauseSysteme::nomTropLong;
    default:
        return quotaDepasse(code) ? TCauseSysteme::disquePlein : TCauseSysteme::autre;
    }
}
