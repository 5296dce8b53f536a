#include "plateforme/fichier_lu.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int ouvreEnLecture(const char* chemin) {
    return ::open(chemin, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

std::optional<TEtatFichier> etatDe(int fd) {
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        return std::nullopt;
    }
    using TGenre = TEtatFichier::TGenre;
    return TEtatFichier{.genre = S_ISREG(etat.st_mode)   ? TGenre::ordinaire
                                 : S_ISDIR(etat.st_mode) ? TGenre::dossier
                                                         : TGenre::autre,
                        .taille = static_cast<std::uint64_t>(etat.st_size),
                        .droits = static_cast<std::uint32_t>(etat.st_mode) & 0666U,
                        .secondesModification = etat.st_mtim.tv_sec,
                        .nanosecondesModification = etat.st_mtim.tv_nsec};
}

std::ptrdiff_t lisDans(int fd, char* destination, std::size_t taille) {
    for (;;) {
        const ssize_t lus = ::read(fd, destination, taille);
        if (lus >= 0 || errno != EINTR) {
            return lus;
        }
    }
}
