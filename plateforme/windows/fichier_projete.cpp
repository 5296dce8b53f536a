#include "plateforme/fichier_projete.h"

#include <utility>

// Windows maps nothing: the file is read into memory of the program's own. While a view of a
// file exists, Windows lets no program cut it short or replace it under its name
// (ERROR_USER_MAPPED_FILE, a save through a temporary file refused), so that a track shown in
// the window could not be saved by another program; Windows keeps no note of the writes to one
// file, so that one written in place with its time of change set back would go unseen under
// the view; and a view of a file on a card or a GPS pulled out, or on a shared folder, would
// end the program at the first page it could no longer read, even long after the read. A copy
// is the version read, whatever comes to the file after.
std::optional<TFichierProjete> TFichierProjete::projette(int /*fd*/, std::size_t /*taille*/) {
    return std::nullopt;
}

TFichierProjete::TFichierProjete(TFichierProjete&& autre) noexcept
    : adresse_(std::exchange(autre.adresse_, nullptr)), taille_(std::exchange(autre.taille_, 0)),
      zone_(autre.zone_) {}

TFichierProjete::~TFichierProjete() = default;

bool TFichierProjete::touchee() const {
    return false;
}
