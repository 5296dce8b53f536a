#include "plateforme/fichier_projete.h"

#include "plateforme/windows/systeme.h"

#include <utility>

// Windows refuses to cut a file short under a view of it (ERROR_USER_MAPPED_FILE): a mapped
// file keeps all its bytes, and no guard is needed.
std::optional<TFichierProjete> TFichierProjete::projette(int fd, std::size_t taille) {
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
