#include "plateforme/fichier_sortie.h"

#include "plateforme/windows/systeme.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>

int ouvreDossier(const std::string& chemin) {
    const int fd =
        descripteurDe(::CreateFileW(large(chemin).c_str(), FILE_LIST_DIRECTORY,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                      _O_RDONLY);
    BY_HANDLE_FILE_INFORMATION info{};
    if (fd >= 0 && (::GetFileInformationByHandle(poignee(fd), &info) == 0 ||
                    (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)) {
        ::_close(fd);
        errno = ENOTDIR;
        return -1;
    }
    return fd;
}

// Windows has no files without a name: the output is written under a temporary one.
int creeSansNom(int /*dossier*/, unsigned /*droits*/) {
    errno = EOPNOTSUPP;
    return -1;
}

int creeExclusif(int dossier, const char* nom, unsigned droits) {
    const DWORD attributs = (droits & 0200U) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    return descripteurDe(::CreateFileW(cheminDans(dossier, nom).c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                       attributs, nullptr),
                         _O_WRONLY);
}

bool ecritA(int fd, std::string_view octets, std::int64_t position) {
    constexpr std::size_t morceauMax = std::size_t{1} << 30;
    while (!octets.empty()) {
        OVERLAPPED ou{};
        ou.Offset = static_cast<DWORD>(position);
        ou.OffsetHigh = static_cast<DWORD>(position >> 32);
        const auto taille =
            static_cast<DWORD>(octets.size() < morceauMax ? octets.size() : morceauMax);
        DWORD ecrits = 0;
        if (::WriteFile(poignee(fd), octets.data(), taille, &ecrits, &ou) == 0 || ecrits == 0) {
            noteErreurWindows();
            return false;
        }
        octets.remove_prefix(ecrits);
        position += ecrits;
    }
    return true;
}

// The final flush alone asks the disk.
void demandeEcriture(int /*fd*/, std::int64_t /*debut*/, std::int64_t /*taille*/) noexcept {}

bool vidange(int fd) {
    if (::FlushFileBuffers(poignee(fd)) == 0) {
        noteErreurWindows();
        return false;
    }
    return true;
}

bool donneNom(int /*fd*/, int /*dossier*/, const char* /*nom*/) {
    errno = EOPNOTSUPP;
    return false;
}

bool remplace(int dossier, const char* ancien, const char* nouveau) {
    if (::MoveFileExW(cheminDans(dossier, ancien).c_str(), cheminDans(dossier, nouveau).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        noteErreurWindows();
        return false;
    }
    return true;
}
