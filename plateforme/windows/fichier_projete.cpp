#include "plateforme/fichier_projete.h"

#include "plateforme/windows/systeme.h"

#include <utility>

#include <winternl.h>

namespace {

// Newer than the MinGW-w64 headers of user programs.
constexpr ULONG supportAmovible = 0x1; // FILE_REMOVABLE_MEDIA
constexpr ULONG supportDistant = 0x10; // FILE_REMOTE_DEVICE

// Whether the file open on `fd` is on a disk of this machine that stays in place.
bool surDisqueFixe(int fd) {
    IO_STATUS_BLOCK etat{};
    FILE_FS_DEVICE_INFORMATION support{};
    return ::NtQueryVolumeInformationFile(poignee(fd), &etat, &support, sizeof support,
                                          FileFsDeviceInformation) == 0 &&
           (support.Characteristics & (supportAmovible | supportDistant)) == 0;
}

} // namespace

// Windows lets no program of this machine cut a file short under a view of it
// (ERROR_USER_MAPPED_FILE): a mapped file of a fixed disk keeps all its bytes, and needs no
// guard. A file on a shared folder, which another machine may cut short, or on a card or a
// device that may be pulled out (a GPS, as often as not) is read instead: a view would end the
// program at the first page it could no longer read, even long after the file was read, when
// an action writes it.
std::optional<TFichierProjete> TFichierProjete::projette(int fd, std::size_t taille) {
    if (!surDisqueFixe(fd)) {
        return std::nullopt;
    }
    const HANDLE projection =
        ::CreateFileMappingW(poignee(fd), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (projection == nullptr) {
        return std::nullopt;
    }
    void* const adresse = ::MapViewOfFile(projection, FILE_MAP_READ, 0, 0, taille);
    // The view keeps the mapping alive.
    ::CloseHandle(projection);
    if (adresse == nullptr) {
        return std::nullopt;
    }
    return TFichierProjete(adresse, taille, 0);
}

TFichierProjete::TFichierProjete(TFichierProjete&& autre) noexcept
    : adresse_(std::exchange(autre.adresse_, nullptr)), taille_(std::exchange(autre.taille_, 0)),
      zone_(autre.zone_) {}

TFichierProjete::~TFichierProjete() {
    if (adresse_ != nullptr) {
        ::UnmapViewOfFile(adresse_);
    }
}

bool TFichierProjete::touchee() const {
    return false;
}
