#include "track/texte_lu.h"

#include "track/commun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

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

// Whether the file's bytes may differ from those it had: a change of its permissions leaves
// them as they were.
bool autreVersion(const std::optional<TEtatFichier>& etat, const TEtatFichier& lu) {
    return !etat || etat->taille != lu.taille ||
           etat->secondesModification != lu.secondesModification ||
           etat->nanosecondesModification != lu.nanosecondesModification;
}

} // namespace

TFichierLu::TFichierLu(const std::string& chemin) : chemin_(chemin) {
    // A NUL would end the name early and open another file.
    if (chemin.find('\0') != std::string::npos) {
        echecFichier("cannot open", chemin, EINVAL);
    }
    fd_ = ouvreEnLecture(chemin.c_str());
    if (fd_ < 0) {
        echecFichier("cannot open", chemin, errno);
    }
    int code = 0;
    if (const std::optional<TEtatFichier> etat = etatDe(fd_); !etat) {
        code = errno;
    } else if (etat->genre != TEtatFichier::TGenre::ordinaire) {
        code = etat->genre == TEtatFichier::TGenre::dossier ? EISDIR : erreurPasFichierOrdinaire;
    } else {
        etat_ = *etat;
    }
    if (code != 0) {
        (void)ferme(std::exchange(fd_, -1));
        echecFichier("cannot open", chemin, code);
    }
    if (etat_.taille > tailleMaximale) {
        (void)ferme(std::exchange(fd_, -1));
        tropGrand(chemin);
    }
}

TFichierLu::~TFichierLu() {
    if (fd_ >= 0) {
        (void)ferme(fd_);
    }
}

std::shared_ptr<TTexteLu> TFichierLu::lis() {
    return std::shared_ptr<TTexteLu>(new TTexteLu(std::exchange(fd_, -1), etat_, chemin_));
}

TTexteLu::TTexteLu(int fd, const TEtatFichier& etat, std::string chemin)
    : chemin_(std::move(chemin)), fd_(fd), etat_(etat),
      // Watched before a byte is read: a write under way now is noted as it ends.
      surveillance_(TSurveillance::surveille(fd)) {
    // The destructor does not run for a constructor that throws: the file is closed here.
    try {
        std::optional<TFichierProjete> projection =
            etat_.taille > 0
                ? TFichierProjete::projette(fd_, static_cast<std::size_t>(etat_.taille))
                : std::nullopt;
        if (projection) {
            texte_ = {projection->donnees(), projection->taille()};
            projection_.emplace(std::move(*projection));
        } else {
            litCopie();
        }
    } catch (...) {
        if (fd_ >= 0) {
            (void)ferme(fd_);
        }
        throw;
    }
}

TTexteLu::~TTexteLu() {
    if (fd_ >= 0) {
        (void)ferme(fd_);
    }
}

// Reads to the end into memory that is not cleared beforehand (on a file of hundreds of
// megabytes, clearing would cost as much as the read itself); the file may have grown since
// it was opened, but not past the size that a document can hold. The copy is the program's
// own: the file is closed at once.
void TTexteLu::litCopie() {
    constexpr std::size_t plafond = tailleMaximale + 1;
    // One byte more than announced, so that the end of the file shows in the first pass.
    TBlocOctets bloc(static_cast<std::size_t>(etat_.taille) + 1);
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
        const std::ptrdiff_t lus = lisDans(fd_, bloc.donnees() + taille, bloc.capacite() - taille);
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
    if (!ferme(std::exchange(fd_, -1))) {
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
    if ((surveillance_ && surveillance_->ecrit()) || autreVersion(etatDe(fd_), etat_)) {
        change();
    }
}
