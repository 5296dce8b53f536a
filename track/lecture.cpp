#include "track/lecture.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view ouvrantPoint = "<trkpt";
constexpr std::string_view fermantPoint = "</trkpt>";

// The bytes of one file, read once into memory that is not cleared beforehand: on a file of
// hundreds of megabytes, clearing would cost as much as the read itself.
struct TOctets {
    TBlocOctets bloc;
    std::size_t taille = 0;

    [[nodiscard]] std::string_view texte() const { return {bloc.donnees(), taille}; }
};

[[noreturn]] void echecFichier(const char* operation, const std::string& chemin) {
    throw EInOutError(std::string(operation) + " '" + chemin + "': " + std::strerror(errno));
}

class TFichierLu {
public:
    explicit TFichierLu(const std::string& chemin) : chemin_(chemin) {
        // A NUL would end the name early and open another file.
        if (chemin.find('\0') != std::string::npos) {
            errno = EINVAL;
            echecFichier("cannot open", chemin);
        }
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            echecFichier("cannot open", chemin);
        }
        struct stat etat {};
        if (::fstat(fd_, &etat) != 0) {
            ferme();
            echecFichier("cannot open", chemin);
        }
        if (S_ISDIR(etat.st_mode)) {
            ferme();
            errno = EISDIR;
            echecFichier("cannot open", chemin);
        }
        tailleAnnoncee_ = static_cast<std::size_t>(etat.st_size);
    }
    TFichierLu(const TFichierLu&) = delete;
    TFichierLu& operator=(const TFichierLu&) = delete;
    ~TFichierLu() { ferme(); }

    // Reads to the end; the file may have grown since it was opened.
    [[nodiscard]] TOctets litTout() {
        // One byte more than announced, so that the end of the file shows in the first pass.
        TOctets octets{TBlocOctets(tailleAnnoncee_ + 1), 0};
        for (;;) {
            const std::size_t capacite = octets.bloc.capacite();
            if (octets.taille == capacite) {
                TBlocOctets agrandi(capacite * 2);
                std::memcpy(agrandi.donnees(), octets.bloc.donnees(), octets.taille);
                octets.bloc = std::move(agrandi);
            }
            const ssize_t lus = ::read(fd_, octets.bloc.donnees() + octets.taille,
                                       octets.bloc.capacite() - octets.taille);
            if (lus < 0 && errno == EINTR) {
                continue;
            }
            if (lus < 0) {
                echecFichier("cannot read", chemin_);
            }
            if (lus == 0) {
                return octets;
            }
            octets.taille += static_cast<std::size_t>(lus);
        }
    }

    void fermeOuEchoue() {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            echecFichier("cannot close", chemin_);
        }
    }

private:
    void ferme() {
        if (fd_ >= 0) {
            ::close(std::exchange(fd_, -1));
        }
    }

    const std::string& chemin_;
    int fd_ = -1;
    std::size_t tailleAnnoncee_ = 0;
};

// Applies the input rule in place: a Ctrl-Z ends the input, and a carriage return that does
// not begin a CR LF line end is dropped. Afterwards every line ends at a line feed.
void normalise(TOctets& octets) {
    char* const debut = octets.bloc.donnees();
    if (const void* ctrlZ = std::memchr(debut, '\x1A', octets.taille)) {
        octets.taille = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - debut);
    }
    char* const fin = debut + octets.taille;
    char* ecrit = nullptr; // where the kept bytes go once a lone CR has been dropped
    for (char* p = debut; p < fin;) {
        auto* cr = static_cast<char*>(std::memchr(p, '\r', fin - p));
        char* const finBloc = cr == nullptr ? fin : cr;
        if (ecrit != nullptr) {
            std::memmove(ecrit, p, finBloc - p);
            ecrit += finBloc - p;
        }
        if (cr == nullptr) {
            break;
        }
        const bool isole = cr + 1 == fin || cr[1] != '\n';
        if (isole && ecrit == nullptr) {
            ecrit = cr;
        } else if (!isole && ecrit != nullptr) {
            *ecrit++ = '\r';
        }
        p = cr + 1;
    }
    if (ecrit != nullptr) {
        octets.taille = static_cast<std::size_t>(ecrit - debut);
    }
}

std::size_t compte(std::string_view texte, std::string_view motif) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(motif); p != std::string_view::npos;
         p = texte.find(motif, p + motif.size())) {
        ++n;
    }
    return n;
}

std::string_view suivantOuEchec(TCurseurFragments& curseur) {
    if (curseur.fini()) {
        throw ETraceInvalide("a track point is never closed by </trkpt>");
    }
    return curseur.suivant();
}

// Builds a point from its opening fragment `ouvrante` and the fragments after it, up to and
// including its closing fragment.
void litPoint(TPoint& point, std::string_view ouvrante, TCurseurFragments& curseur) {
    std::size_t debutBalise = ouvrante.find(ouvrantPoint);
    std::size_t finBalise = ouvrante.find('>', debutBalise);
    point.extraitLat(ouvrante);
    point.extraitLon(ouvrante);
    // Exports that wrap long tags put the attributes on the following lines: the opening tag
    // runs on to its ">", and its coordinates are taken there too.
    while (finBalise == std::string_view::npos) {
        ouvrante = suivantOuEchec(curseur);
        point.extraitLat(ouvrante);
        point.extraitLon(ouvrante);
        debutBalise = 0;
        finBalise = ouvrante.find('>');
    }
    if (finBalise > 0 && ouvrante[finBalise - 1] == '/') {
        return; // <trkpt .../>: a whole point without inner lines
    }
    const std::size_t fermeture = ouvrante.find(fermantPoint, debutBalise);
    if (fermeture != std::string_view::npos) {
        // Opening and closing tags left together in one fragment: what stands between them is
        // the point's one inner line.
        if (finBalise + 1 < fermeture) {
            point.ajouteLigne(ouvrante.substr(finBalise + 1, fermeture - finBalise - 1));
        }
        return;
    }
    for (;;) {
        const std::string_view fragment = suivantOuEchec(curseur);
        if (contient(fragment, fermantPoint)) {
            return;
        }
        point.ajouteLigne(fragment);
    }
}

} // namespace

std::int32_t lireTrace(const std::string& chemin, TRecepteurLecture& recepteur) {
    TFichierLu fichier(chemin);
    recepteur.debutLecture();
    auto octets = std::make_shared<TOctets>(fichier.litTout());
    fichier.fermeOuEchoue();
    normalise(*octets);
    const std::string_view texte = octets->texte();
    if (texte.size() > tailleMaximale) {
        throw ETraceInvalide("'" + chemin + "' is too large: 4 GiB at most");
    }

    TPoints points;
    points.reserve(compte(texte, ouvrantPoint));
    TListeFragments entete;
    // The fragments since the last point closed: the header at the first point, the footer at
    // the end, and dropped in between.
    TListeFragments horsPoints;
    std::int32_t nombre = 0;
    for (TCurseurFragments curseur(texte); !curseur.fini();) {
        const std::string_view fragment = curseur.suivant();
        if (!contient(fragment, ouvrantPoint)) {
            horsPoints.ajoute(fragment);
            continue;
        }
        if (nombre == 0) {
            entete = horsPoints;
        }
        horsPoints = {};
        ++nombre;
        recepteur.pointTrouve(nombre);
        TPoint& point = points.emplace_back();
        litPoint(point, fragment, curseur);
        point.extraitNom(nombre);
    }
    if (nombre == 0) {
        throw ETraceInvalide("no track point (<trkpt) in '" + chemin + "'");
    }

    std::shared_ptr<const void> proprietaire = std::move(octets);
    listePoints = TListePoints{std::move(points), proprietaire};
    trace = TTrace{entete, horsPoints, std::move(proprietaire)};
    return nombre;
}
