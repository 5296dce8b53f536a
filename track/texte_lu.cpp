#include "track/texte_lu.h"

#include "track/commun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void echecFichier(const char* operation, const std::string& chemin, int code) {
    throw EInOutError(
        std::string(operation) + " '" + chemin + "': " +
            (code == erreurPasFichierOrdinaire ? "not a regular file" : std::strerror(code)),
        code);
}

[[noreturn]] void tropGrand(const std::string& chemin) {
    throw ETraceInvalide(ETraceInvalide::TRaison::tropGrand,
                         "'" + chemin + "' is too large: 4 GiB at most");
}

} // namespace

TFichierLu::TFichierLu(const std::string& chemin) : chemin_(chemin) {
    // A NUL would end the name early and open another file.
    if (chemin.find('\0') != std::string::npos) {
        echecFichier("cannot open", chemin, EINVAL);
    }
    fd_ = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        echecFichier("cannot open", chemin, errno);
    }
    int code = 0;
    if (::fstat(fd_, &etat_) != 0) {
        code = errno;
    } else if (!S_ISREG(etat_.st_mode)) {
        code = S_ISDIR(etat_.st_mode) ? EISDIR : erreurPasFichierOrdinaire;
    }
    if (code != 0) {
        ::close(std::exchange(fd_, -1));
        echecFichier("cannot open", chemin, code);
    }
    if (static_cast<std::uint64_t>(etat_.st_size) > tailleMaximale) {
        ::close(std::exchange(fd_, -1));
        tropGrand(chemin);
    }
}

TFichierLu::~TFichierLu() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::shared_ptr<TTexteLu> TFichierLu::lis() {
    return std::shared_ptr<TTexteLu>(new TTexteLu(std::exchange(fd_, -1), etat_, chemin_));
}

TTexteLu::TTexteLu(int fd, const struct stat& etat, std::string chemin)
    : chemin_(std::move(chemin)), fd_(fd), tailleAnnoncee_(static_cast<std::size_t>(etat.st_size)),
      modification_(etat.st_mtim),
      // Watched before a byte is read: a write under way now is noted as it ends.
      surveillance_(TSurveillance::surveille(fd)) {
    // The destructor does not run for a constructor that throws: the file is closed here.
    try {
        std::optional<TFichierProjete> projection =
            tailleAnnoncee_ > 0 ? TFichierProjete::projette(fd_, tailleAnnoncee_) : std::nullopt;
        if (projection) {
            texte_ = {projection->donnees(), projection->taille()};
            projection_.emplace(std::move(*projection));
        } else {
            litCopie();
        }
    } catch (...) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        throw;
    }
}

TTexteLu::~TTexteLu() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Reads to the end into memory that is not cleared beforehand (on a file of hundreds of
// megabytes, clearing would cost as much as the read itself); the file may have grown since
// it was opened, but not past the size that a document can hold. The copy is the program's
// own: the file is closed at once.
void TTexteLu::litCopie() {
    constexpr std::size_t plafond = tailleMaximale + 1;
    // One byte more than announced, so that the end of the file shows in the first pass.
    TBlocOctets bloc(tailleAnnoncee_ + 1);
    std::size_t taille = 0;
    for (;;) {
        const std::size_t capacite = bloc.capacite();
        if (taille == capacite) {
            if (capacite >= plafond) {
                tropGrand(chemin_);
            }
            TBlocOctets agrandi(std::min(capacite * 2, plafond));
            std::memcpy(agrandi.donnees(), bloc.donnees(), taille);
            bloc = std::move(agrandi);
        }
        const ssize_t lus = ::read(fd_, bloc.donnees() + taille, bloc.capacite() - taille);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus < 0) {
            echecFichier("cannot read", chemin_, errno);
        }
        if (lus == 0) {
            break;
        }
        taille += static_cast<std::size_t>(lus);
    }
    if (taille > tailleMaximale) {
        tropGrand(chemin_);
    }
    // The copy is read in pieces: a write meanwhile may have left it a mixture of two versions.
    if (surveillance_ && surveillance_->ecrit()) {
        change();
    }
    surveillance_.reset();
    if (::close(std::exchange(fd_, -1)) != 0) {
        echecFichier("cannot close", chemin_, errno);
    }
    copie_.emplace(std::move(bloc));
    texte_ = {copie_->donnees(), taille};
}

bool TTexteLu::coupeAuCtrlZ() {
    const std::size_t fin = texte_.find('\x1A');
    if (fin == std::string_view::npos) {
        return false;
    }
    texte_ = texte_.substr(0, fin);
    return true;
}

void TTexteLu::change() const {
    throw EInOutError("'" + chemin_ + "' changed while or since it was read", erreurFichierChange);
}

void TTexteLu::verifieEntier() const {
    if (projection_ && projection_->touchee()) {
        change();
    }
}

void TTexteLu::verifieInchange() const {
    if (!projection_) {
        return;
    }
    verifieEntier();
    struct stat etat {};
    if ((surveillance_ && surveillance_->ecrit()) || ::fstat(fd_, &etat) != 0 ||
        static_cast<std::size_t>(etat.st_size) != tailleAnnoncee_ ||
        etat.st_mtim.tv_sec != modification_.tv_sec ||
        etat.st_mtim.tv_nsec != modification_.tv_nsec) {
        change();
    }
}
