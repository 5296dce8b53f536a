#include "rewrite/fichier_sortie.h"
#include "track/erreurs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t tailleTampon = std::size_t{1} << 20;

std::string dossierDe(const std::string& nom) {
    const std::size_t barre = nom.rfind('/');
    return barre == std::string::npos ? std::string() : nom.substr(0, barre + 1);
}

} // namespace

TFichierSortie::TFichierSortie(std::string nom) : nom_(std::move(nom)) {
    if (nom_.find('\0') != std::string::npos) {
        errno = EINVAL;
        echoue("cannot create");
    }
    std::random_device source;
    std::mt19937_64 hasard(source());
    for (int essai = 0; fd_ < 0; ++essai) {
        char suffixe[32];
        std::snprintf(suffixe, sizeof suffixe, ".vireloup-%016llx.tmp",
                      static_cast<unsigned long long>(hasard()));
        nomTemporaire_ = dossierDe(nom_) + suffixe;
        fd_ = ::open(nomTemporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || essai == 100)) {
            echoue("cannot create a temporary file for");
        }
    }
    tampon_.reserve(tailleTampon);
}

TFichierSortie::~TFichierSortie() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(nomTemporaire_.c_str());
    }
}

void TFichierSortie::ecritLigne(std::initializer_list<std::string_view> morceaux) {
    std::size_t taille = 2;
    for (const std::string_view morceau : morceaux) {
        taille += morceau.size();
    }
    if (tampon_.size() + taille > tailleTampon) {
        vide();
    }
    for (const std::string_view morceau : morceaux) {
        tampon_ += morceau;
    }
    tampon_ += "\r\n";
}

void TFichierSortie::vide() {
    std::string_view reste = tampon_;
    while (!reste.empty()) {
        const ssize_t ecrits = ::write(fd_, reste.data(), reste.size());
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits <= 0) {
            echoue("cannot write");
        }
        reste.remove_prefix(static_cast<std::size_t>(ecrits));
    }
    tampon_.clear();
}

void TFichierSortie::valide() {
    vide();
    // On disk before it replaces anything: a crash must not leave an empty file in place of a
    // good one.
    if (::fsync(fd_) != 0) {
        echoue("cannot flush");
    }
    if (::close(std::exchange(fd_, -1)) != 0) {
        ::unlink(nomTemporaire_.c_str());
        echoue("cannot close");
    }
    if (::rename(nomTemporaire_.c_str(), nom_.c_str()) != 0) {
        const int erreur = errno;
        ::unlink(nomTemporaire_.c_str());
        errno = erreur;
        echoue("cannot replace");
    }
}

void TFichierSortie::echoue(const char* operation) const {
    throw EInOutError(std::string(operation) + " '" + nom_ + "': " + std::strerror(errno));
}
