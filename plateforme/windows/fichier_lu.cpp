#include "plateforme/fichier_lu.h"

#include "plateforme/windows/systeme.h"

#include <climits>

#include <fcntl.h>
#include <io.h>

int ouvreEnLecture(const char* chemin) {
    // Shared for writes and deletion too, as a file open on Linux is: another program may
    // still save over it.
    return descripteurDe(::CreateFileW(large(chemin).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                         _O_RDONLY);
}

std::optional<TEtatFichier> etatDe(int fd) {
    using TGenre = TEtatFichier::TGenre;
    // A console, a printer or a pipe, which a device's name opens (NUL, CON.gpx...), has none of
    // a file's information to give.
    if (::GetFileType(poignee(fd)) != FILE_TYPE_DISK) {
        return TEtatFichier{.genre = TGenre::autre};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(poignee(fd), &info) == 0) {
        noteErreurWindows();
        return std::nullopt;
    }
    const bool dossier = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::int64_t modification = pasDe(info.ftLastWriteTime);
    return TEtatFichier{
        .genre = dossier ? TGenre::dossier : TGenre::ordinaire,
        .taille = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        .droits = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444U : 0666U,
        .secondesModification = modification / pasParSeconde - secondes1601a1970,
        .nanosecondesModification = modification % pasParSeconde * 100};
}

std::ptrdiff_t lisDans(int fd, char* destination, std::size_t taille) {
    const auto morceau = static_cast<unsigned>(taille < INT_MAX ? taille : INT_MAX);
    return ::_read(fd, destination, morceau);
}
