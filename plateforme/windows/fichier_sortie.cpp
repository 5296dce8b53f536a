#include "plateforme/fichier_sortie.h"

#include "plateforme/noms_windows.h"
#include "plateforme/windows/systeme.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>

// C:\Traces\tour.gpx and C:/Traces/tour.gpx, or C:tour.gpx in the current folder of the
// drive C:.
std::size_t debutNom(std::string_view chemin) {
    const std::size_t separateur = chemin.find_last_of("\\/:");
    return separateur == std::string_view::npos ? 0 : separateur + 1;
}

namespace {

// What a name within its folder may hold, in UTF-16 units, on every file system of Windows:
// past it, NTFS says the name is not valid, and wine that the file does not exist.
constexpr std::size_t longueurNomMax = 255;

// The folder `chemin` without the separators that end it, but for a root's ("C:\", "\"): a
// file of that name then reads as a file, where with a separator after it Windows tells only
// that the name is not valid.
std::string sansSeparateurFinal(std::string chemin) {
    const auto separateur = [](char c) { return c == '\\' || c == '/'; };
    while (chemin.size() > 1 && separateur(chemin.back()) &&
           !separateur(chemin[chemin.size() - 2]) && chemin[chemin.size() - 2] != ':') {
        chemin.pop_back();
    }
    return chemin;
}

} // namespace

// The files are named through long paths (see cheminDans), which would create what Windows'
// own programs can neither open nor remove.
bool nomTenable(std::string_view nom) {
    if (large(nom).size() > longueurNomMax) {
        errno = ENAMETOOLONG;
        return false;
    }
    if (!nomTenuParWindows(nom)) {
        errno = EINVAL;
        return false;
    }
    return true;
}

int ouvreDossier(const std::string& chemin) {
    const int fd =
        descripteurDe(::CreateFileW(large(sansSeparateurFinal(chemin)).c_str(), FILE_LIST_DIRECTORY,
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

namespace {

// Why Windows refused to replace the file `cible`: it says "access denied" for a folder that
// bears the name and for a file open in another program too, which the causes tell apart.
void noteEchecRemplacement(const std::wstring& cible) {
    noteErreurWindows();
    if (errno != EACCES) {
        return;
    }
    const DWORD attributs = ::GetFileAttributesW(cible.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        errno = EISDIR;
        return;
    }
    // Opened for no one else to share, it shows whether any other program holds it.
    const HANDLE essai =
        ::CreateFileW(cible.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (essai != INVALID_HANDLE_VALUE) {
        ::CloseHandle(essai);
    } else if (::GetLastError() == ERROR_SHARING_VIOLATION) {
        errno = EBUSY;
    }
}

} // namespace

// MoveFileExW rather than ReplaceFileW: it renames in one step whether the name is taken or not,
// where ReplaceFileW needs a file to replace, and leaves the output its own attributes, those
// of the file it was made from, where ReplaceFileW would give it those of the file it replaces.
bool remplace(int dossier, const char* ancien, const char* nouveau) {
    const std::wstring cible = cheminDans(dossier, nouveau);
    // A read-only file is replaced as on Linux, where only the folder says whether its files
    // may be: its attribute, which Windows would stop at, is taken off for the time of the
    // step, and given back should the step fail.
    const std::optional<DWORD> attributs = oteLectureSeule(cible);
    if (::MoveFileExW(cheminDans(dossier, ancien).c_str(), cible.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return true;
    }
    noteEchecRemplacement(cible);
    if (attributs) {
        (void)::SetFileAttributesW(cible.c_str(), *attributs);
    }
    return false;
}
