#include "track/lecture.h"

#include "track/structure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes of one file, read once into memory that is not cleared beforehand: on a file of
// hundreds of megabytes, clearing would cost as much as the read itself.
struct TOctets {
    TBlocOctets bloc;
    std::size_t taille = 0;

    [[nodiscard]] std::string_view texte() const { return {bloc.donnees(), taille}; }
};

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

class TFichierLu {
public:
    // Opens without waiting (a FIFO with no writer would block for ever) and takes regular
    // files only: a device such as /dev/zero never ends.
    explicit TFichierLu(const std::string& chemin) : chemin_(chemin) {
        // A NUL would end the name early and open another file.
        if (chemin.find('\0') != std::string::npos) {
            echecFichier("cannot open", chemin, EINVAL);
        }
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            echecFichier("cannot open", chemin, errno);
        }
        struct stat etat {};
        if (::fstat(fd_, &etat) != 0) {
            const int code = errno;
            ferme();
            echecFichier("cannot open", chemin, code);
        }
        if (!S_ISREG(etat.st_mode)) {
            ferme();
            echecFichier("cannot open", chemin,
                         S_ISDIR(etat.st_mode) ? EISDIR : erreurPasFichierOrdinaire);
        }
        if (static_cast<std::uint64_t>(etat.st_size) > tailleMaximale) {
            ferme();
            tropGrand(chemin);
        }
        tailleAnnoncee_ = static_cast<std::size_t>(etat.st_size);
        droits_ = static_cast<std::uint32_t>(etat.st_mode) & 0666U;
    }
    TFichierLu(const TFichierLu&) = delete;
    TFichierLu& operator=(const TFichierLu&) = delete;
    ~TFichierLu() { ferme(); }

    // Reads to the end; the file may have grown since it was opened, but not past the size
    // that a document can hold.
    [[nodiscard]] TOctets litTout() {
        constexpr std::size_t plafond = tailleMaximale + 1;
        // One byte more than announced, so that the end of the file shows in the first pass.
        TOctets octets{TBlocOctets(tailleAnnoncee_ + 1), 0};
        for (;;) {
            const std::size_t capacite = octets.bloc.capacite();
            if (octets.taille == capacite) {
                if (capacite >= plafond) {
                    tropGrand(chemin_);
                }
                TBlocOctets agrandi(std::min(capacite * 2, plafond));
                std::memcpy(agrandi.donnees(), octets.bloc.donnees(), octets.taille);
                octets.bloc = std::move(agrandi);
            }
            const ssize_t lus = ::read(fd_, octets.bloc.donnees() + octets.taille,
                                       octets.bloc.capacite() - octets.taille);
            if (lus < 0 && errno == EINTR) {
                continue;
            }
            if (lus < 0) {
                echecFichier("cannot read", chemin_, errno);
            }
            if (lus == 0) {
                if (octets.taille > tailleMaximale) {
                    tropGrand(chemin_);
                }
                return octets;
            }
            octets.taille += static_cast<std::size_t>(lus);
        }
    }

    [[nodiscard]] std::uint32_t droits() const { return droits_; }

    void fermeOuEchoue() {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            echecFichier("cannot close", chemin_, errno);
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
    std::uint32_t droits_ = 0;
};

// A Ctrl-Z ends the input.
void coupeAuCtrlZ(TOctets& octets) {
    if (const void* ctrlZ = std::memchr(octets.bloc.donnees(), '\x1A', octets.taille)) {
        octets.taille =
            static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - octets.bloc.donnees());
    }
}

bool caractereDeNom(char octet) {
    return (octet >= 'a' && octet <= 'z') || (octet >= 'A' && octet <= 'Z') ||
           (octet >= '0' && octet <= '9') || octet == '_' || octet == '-' || octet == '.';
}

// Where the name that ends just before `fin` begins (a namespace prefix, say).
std::size_t debutDuNom(std::string_view texte, std::size_t fin) {
    while (fin > 0 && caractereDeNom(texte[fin - 1])) {
        --fin;
    }
    return fin;
}

// Whether a tag's name that stops at `fin` ends there (and is not the start of a longer one).
bool finDeNom(std::string_view texte, std::size_t fin) {
    return fin == texte.size() ||
           std::string_view(" \t\r\n/>").find(texte[fin]) != std::string_view::npos;
}

// The pieces end to end. (GCC 12 warns wrongly of overlapping copies in `"<" + std::string(x)`
// once inlined.)
std::string joint(std::initializer_list<std::string_view> morceaux) {
    std::string texte;
    for (const std::string_view morceau : morceaux) {
        texte += morceau;
    }
    return texte;
}

// The points' element as the file writes it: the local name alone when a tag "<trkpt" (say)
// stands outside comments and CDATA sections, or else with the prefix of the first such
// prefixed tag ("<gpx:trkpt"); none when the file has neither. A point commented out must not
// decide the name of the points that are read.
std::optional<std::string> baliseQualifiee(std::string_view texte, std::string_view local) {
    if (chercheDansLeTexte(texte, joint({"<", local})) != std::string_view::npos) {
        return std::string(local);
    }
    const std::string suffixe = joint({":", local});
    for (std::size_t p = chercheDansLeTexte(texte, suffixe); p != std::string_view::npos;
         p = chercheDansLeTexte(texte, suffixe, p + 1)) {
        const std::size_t debut = debutDuNom(texte, p);
        if (debut < p && debut > 0 && texte[debut - 1] == '<' &&
            finDeNom(texte, p + suffixe.size())) {
            return std::string(texte.substr(debut, p + suffixe.size() - debut));
        }
    }
    return std::nullopt;
}

[[noreturn]] void pointNonFerme(const std::string& fermante, std::int32_t numero) {
    throw ETraceInvalide(
        ETraceInvalide::TRaison::pointNonFerme,
        "track point " + std::to_string(numero) + " is never closed by " + fermante, numero);
}

// The points of one kind found in the text.
TPoints analyse(std::string_view texte, const std::string& balise, TRecepteurLecture& recepteur) {
    const std::string ouvrante = joint({"<", balise});
    const std::string fermante = joint({"</", balise, ">"});
    TPoints points(texte);
    std::int32_t nombre = 0;
    for (std::size_t debut = chercheHorsSections(texte, ouvrante); debut != std::string_view::npos;
         debut = chercheHorsSections(texte, ouvrante, points[points.size() - 1].fin())) {
        ++nombre;
        recepteur.pointTrouve(nombre);
        // Exports that wrap long tags put the attributes on the following lines: the opening
        // tag runs on to its ">".
        const std::size_t chevron = texte.find('>', debut);
        if (chevron == std::string_view::npos) {
            pointNonFerme(fermante, nombre);
        }
        std::size_t fin = chevron + 1; // <trkpt .../>: a whole point without inner lines
        if (texte[chevron - 1] != '/') {
            const std::size_t fermeture = chercheHorsSections(texte, fermante, fin);
            if (fermeture == std::string_view::npos) {
                pointNonFerme(fermante, nombre);
            }
            fin = fermeture + fermante.size();
        }
        points.ajoute(emplacementPoint(texte, debut, fin, nombre));
    }
    return points;
}

} // namespace

TDocument lisDocument(const std::string& chemin, TRecepteurLecture& recepteur) {
    TFichierLu fichier(chemin);
    recepteur.debutLecture();
    auto octets = std::make_shared<TOctets>(fichier.litTout());
    fichier.fermeOuEchoue();
    coupeAuCtrlZ(*octets);
    const std::string_view texte = octets->texte();
    // Route planners export loops as routes: a file without any track point is read by its
    // route points.
    for (const std::string_view local : {"trkpt", "rtept"}) {
        const std::optional<std::string> balise = baliseQualifiee(texte, local);
        if (!balise) {
            continue;
        }
        TPoints points = analyse(texte, *balise, recepteur);
        if (points.empty()) {
            continue;
        }
        TStructure structure = analyseStructure(texte, points);
        std::shared_ptr<const void> proprietaire = std::move(octets);
        const int segments = structure.segmentsAvecPoints;
        const TListeFragments entete(texte, 0, points[0].debut());
        const TListeFragments pied(texte, points[points.size() - 1].fin(), texte.size());
        return {TListePoints{std::move(points), proprietaire, *balise, segments},
                TTrace{texte, entete, pied, std::move(structure.segments),
                       std::move(structure.traces), structure.groupesImbriques, proprietaire,
                       fichier.droits()}};
    }
    throw ETraceInvalide(ETraceInvalide::TRaison::aucunPoint,
                         "no track point (<trkpt) nor route point (<rtept) in '" + chemin + "'");
}

std::int32_t lireTrace(const std::string& chemin, TRecepteurLecture& recepteur) {
    TDocument document = lisDocument(chemin, recepteur);
    const auto nombre = static_cast<std::int32_t>(document.points.points.size());
    listePoints = std::move(document.points);
    trace = std::move(document.trace);
    return nombre;
}
