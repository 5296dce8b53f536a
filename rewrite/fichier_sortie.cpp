#include "rewrite/fichier_sortie.h"
#include "track/erreurs.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Every so many bytes written, the disk is asked to take them: it then writes while the rest
// is made, and the final flush has only the last ones left to wait for.
constexpr off_t pasEcriture = off_t{8} << 20;

} // namespace

TFichierSortie::TFichierSortie(std::string nom, mode_t droits)
    : TLignes(std::size_t{1} << 20), nom_(std::move(nom)) {
    if (nom_.find('\0') != std::string::npos) {
        errno = EINVAL;
        echoue("cannot create");
    }
    // Names are taken relative to the folder: a temporary name then adds nothing to the
    // length of a path near the system's limit.
    const std::size_t barre = nom_.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : nom_.substr(0, barre + 1);
    base_ = barre == std::string::npos ? nom_ : nom_.substr(barre + 1);
    dossier_ = ::open(dossier.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dossier_ < 0) {
        echoue("cannot create");
    }
    // The destructor does not run for a constructor that throws: the folder is closed here.
    try {
        retireAbandonnes(dossier_);
        droits &= 0666;
        fd_ = ::openat(dossier_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, droits);
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            creeNomme(droits);
        } else if (fd_ < 0) {
            echoue("cannot create a temporary file for");
        }
    } catch (...) {
        ::close(dossier_);
        throw;
    }
}

void TFichierSortie::creeNomme(mode_t droits) {
    for (int essai = 0; fd_ < 0; ++essai) {
        temporaire_.emplace(dossier_);
        fd_ = ::openat(dossier_, temporaire_->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       droits);
        if (fd_ < 0 && (errno != EEXIST || essai == 100)) {
            temporaire_.reset();
            echoue("cannot create a temporary file for");
        }
    }
}

TFichierSortie::~TFichierSortie() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (temporaire_) {
        ::unlinkat(dossier_, temporaire_->c_str(), 0);
        temporaire_.reset(); // before the folder it is in is closed
    }
    if (dossier_ >= 0) {
        ::close(dossier_);
    }
}

void TFichierSortie::deborde(std::string_view octets) {
    vide();
    // What the buffer cannot hold goes straight to the file.
    if (octets.size() > capacite_) {
        ecrit(octets);
    } else {
        ajoute(octets);
    }
}

off_t TFichierSortie::reserve(std::size_t taille) {
    vide();
    const off_t position = ecrits_;
    avance(taille);
    return position;
}

void TFichierSortie::vide() {
    ecrit({tampon_.get(), remplis_});
    remplis_ = 0;
}

void TFichierSortie::ecrit(std::string_view octets) {
    ecritA(octets, ecrits_);
    avance(octets.size());
}

void TFichierSortie::ecritA(std::string_view octets, off_t position) const {
    while (!octets.empty()) {
        const ssize_t ecrits = ::pwrite(fd_, octets.data(), octets.size(), position);
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits <= 0) {
            echoue("cannot write");
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
        position += ecrits;
    }
}

void TFichierSortie::avance(std::size_t taille) {
    ecrits_ += static_cast<off_t>(taille);
    if (ecrits_ - demandes_ >= pasEcriture) {
        // Only a request: a failure to write shows again in the final flush.
        (void)::sync_file_range(fd_, demandes_, ecrits_ - demandes_, SYNC_FILE_RANGE_WRITE);
        demandes_ = ecrits_;
    }
}

void TFichierSortie::valide() {
    vide();
    // On disk before it replaces anything: a crash must not leave an empty file in place of a
    // good one.
    if (::fsync(fd_) != 0) {
        echoue("cannot flush");
    }
    if (!temporaire_) {
        // An unnamed file gets a name only now, whole, and at once the output's.
        const std::string anonyme = "/proc/self/fd/" + std::to_string(fd_);
        for (int essai = 0; !temporaire_; ++essai) {
            temporaire_.emplace(dossier_);
            if (::linkat(AT_FDCWD, anonyme.c_str(), dossier_, temporaire_->c_str(),
                         AT_SYMLINK_FOLLOW) != 0) {
                temporaire_.reset();
                if (errno != EEXIST || essai == 100) {
                    echoue("cannot name");
                }
            }
        }
    }
    if (::close(std::exchange(fd_, -1)) != 0) {
        echoue("cannot close");
    }
    if (::renameat(dossier_, temporaire_->c_str(), dossier_, base_.c_str()) != 0) {
        echoue("cannot replace");
    }
    temporaire_.reset();
}

void TFichierSortie::echoue(const char* operation) const {
    const int code = errno;
    throw EInOutError(std::string(operation) + " '" + nom_ + "': " + std::strerror(code), code);
}
