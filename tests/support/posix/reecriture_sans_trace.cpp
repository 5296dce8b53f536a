#include "tests/support/fichiers.h"

#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool reecritSansTrace(const std::string& chemin) {
    const std::string octets = litFichier(chemin);
    const std::size_t chiffre = octets.find_first_of("0123456789");
    struct stat etat {};
    if (chiffre == std::string::npos || ::stat(chemin.c_str(), &etat) != 0) {
        return false;
    }
    const char autre = octets[chiffre] == '9' ? '0' : static_cast<char>(octets[chiffre] + 1);
    const int fd = ::open(chemin.c_str(), O_WRONLY);
    const std::array<struct timespec, 2> temps = {{{0, UTIME_OMIT}, etat.st_mtim}};
    const bool fait = fd >= 0 && ::pwrite(fd, &autre, 1, static_cast<off_t>(chiffre)) == 1 &&
                      ::futimens(fd, temps.data()) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    struct stat apres {};
    return fait && ::stat(chemin.c_str(), &apres) == 0 && apres.st_size == etat.st_size &&
           apres.st_mtim.tv_sec == etat.st_mtim.tv_sec &&
           apres.st_mtim.tv_nsec == etat.st_mtim.tv_nsec;
}
