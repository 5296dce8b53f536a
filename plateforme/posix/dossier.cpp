#include "plateforme/dossier.h"

#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void pourChaqueNom(int dossier, const std::function<void(const char* nom)>& action) {
    // The descriptor may have been opened to name files, not to list them.
    const int lecture = ::openat(dossier, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lecture < 0) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> liste(::fdopendir(lecture), &::closedir);
    if (!liste) {
        ::close(lecture);
        return;
    }
    while (const dirent* const entree = ::readdir(liste.get())) {
        action(entree->d_name);
    }
}

std::optional<std::time_t> instantEcriture(int dossier, const char* nom) {
    struct stat etat {};
    if (::fstatat(dossier, nom, &etat, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return etat.st_mtim.tv_sec;
}

void retireNom(int dossier, const char* nom) noexcept {
    (void)::unlinkat(dossier, nom, 0);
}
