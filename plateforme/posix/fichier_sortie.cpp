#include "plateforme/fichier_sortie.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

std::size_t debutNom(std::string_view chemin) {
    const std::size_t barre = chemin.rfind('/');
    return barre == std::string_view::npos ? 0 : barre + 1;
}

// Any name a folder can list, Linux can give; a file system of Windows' kind says for itself
// which it refuses (EINVAL) when the file is created.
bool nomTenable(std::string_view /*nom*/) {
    return true;
}

int ouvreDossier(const std::string& chemin) {
    return ::open(chemin.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

int creeSansNom(int dossier, unsigned droits) {
    const int fd = ::openat(dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, droits);
    // Each file system that has no unnamed files says so its own way.
    if (fd < 0 && (errno == EISDIR || errno == EINVAL)) {
        errno = EOPNOTSUPP;
    }
    return fd;
}

int creeExclusif(int dossier, const char* nom, unsigned droits) {
    return ::openat(dossier, nom, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
}

bool ecritA(int fd, std::string_view octets, std::int64_t position) {
    while (!octets.empty()) {
        const ssize_t ecrits = ::pwrite(fd, octets.data(), octets.size(), position);
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits <= 0) {
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
        position += ecrits;
    }
    return true;
}

void demandeEcriture(int fd, std::int64_t debut, std::int64_t taille) noexcept {
    (void)::sync_file_range(fd, debut, taille, SYNC_FILE_RANGE_WRITE);
}

bool vidange(int fd) {
    return ::fsync(fd) == 0;
}

bool donneNom(int fd, int dossier, const char* nom) {
    const std::string anonyme = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, anonyme.c_str(), dossier, nom, AT_SYMLINK_FOLLOW) == 0;
}

bool remplace(int dossier, const char* ancien, const char* nouveau) {
    return ::renameat(dossier, ancien, dossier, nouveau) == 0;
}
