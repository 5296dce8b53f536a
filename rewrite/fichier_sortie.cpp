#include "rewrite/fichier_sortie.h"
#include "plateforme/dossier.h"
#include "plateforme/fichier_sortie.h"
#include "track/erreurs.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Every so many bytes written, the disk is asked to take them: it then writes while the rest
// is made, and the final flush has only the last ones left to wait for.
constexpr std::int64_t pasEcriture = std::int64_t{8} << 20;

} // namespace

TFichierSortie::TFichierSortie(std::string nom, std::uint32_t droits)
    : TLignes(std::size_t{1} << 20), nom_(std::move(nom)) {
    if (nom_.find('\0') != std::string::npos) {
        errno = EINVAL;
        echoue("cannot create");
    }
    // Names are taken relative to the folder: a temporary name then adds nothing to the
    // length of a path near the system's limit.
    const std::size_t debut = debutNom(nom_);
    const std::string dossier = debut == 0 ? "." : nom_.substr(0, debut);
    base_ = nom_.substr(debut);
    if (!nomTenable(base_)) {
        echoue("cannot create");
    }
    dossier_ = ouvreDossier(dossier);
    if (dossier_ < 0) {
        echoue("cannot create");
    }
    // The destructor does not run for a constructor that throws: the folder is closed here.
    try {
        retireAbandonnes(dossier_);
        droits &= 0666;
        fd_ = creeSansNom(dossier_, droits);
        if (fd_ < 0 && errno == EOPNOTSUPP) {
            creeNomme(droits);
        } else if (fd_ < 0) {
            echoue("cannot create a temporary file for");
        }
    } catch (...) {
        (void)ferme(dossier_);
        throw;
    }
}

void TFichierSortie::creeNomme(std::uint32_t droits) {
    for (int essai = 0; fd_ < 0; ++essai) {
        temporaire_.emplace(dossier_);
        fd_ = creeExclusif(dossier_, temporaire_->c_str(), droits);
        if (fd_ < 0 && (errno != EEXIST || essai == 100)) {
            temporaire_.reset();
            echoue("cannot create a temporary file for");
        }
    }
}

TFichierSortie::~TFichierSortie() {
    if (fd_ >= 0) {
        (void)ferme(fd_);
    }
    if (temporaire_) {
        retireNom(dossier_, temporaire_->c_str());
        temporaire_.reset(); // before the folder it is in is closed
    }
    if (dossier_ >= 0) {
        (void)ferme(dossier_);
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

std::int64_t TFichierSortie::reserve(std::size_t taille) {
    vide();
    const std::int64_t position = ecrits_;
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

void TFichierSortie::ecritA(std::string_view octets, std::int64_t position) const {
    if (!::ecritA(fd_, octets, position)) {
        echoue("cannot write");
    }
}

void TFichierSortie::avance(std::size_t taille) {
    ecrits_ += static_cast<std::int64_t>(taille);
    if (ecrits_ - demandes_ >= pasEcriture) {
        demandeEcriture(fd_, demandes_, ecrits_ - demandes_);
        demandes_ = ecrits_;
    }
}

void TFichierSortie::valide() {
    vide();
    // On disk before it replaces anything: a crash must not leave an empty file in place of a
    // good one.
    if (!vidange(fd_)) {
        echoue("cannot flush");
    }
    if (!temporaire_) {
        // An unnamed file gets a name only now, whole, and at once the output's.
        for (int essai = 0; !temporaire_; ++essai) {
            temporaire_.emplace(dossier_);
            if (!donneNom(fd_, dossier_, temporaire_->c_str())) {
                temporaire_.reset();
                if (errno != EEXIST || essai == 100) {
                    echoue("cannot name");
                }
            }
        }
    }
    if (!ferme(std::exchange(fd_, -1))) {
        echoue("cannot close");
    }
    if (!remplace(dossier_, temporaire_->c_str(), base_.c_str())) {
        echoue("cannot replace");
    }
    temporaire_.reset();
}

void TFichierSortie::echoue(const char* operation) const {
    const int code = errno;
    throw EInOutError(std::string(operation) + " '" + nom_ + "': " + std::strerror(code), code);
}
