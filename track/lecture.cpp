#include "track/lecture.h"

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

// Whether the text holds an opening or closing tag named `local`, with a prefix or without.
bool contientBalise(std::string_view texte, std::string_view local) {
    for (std::size_t p = texte.find(local); p != std::string_view::npos;
         p = texte.find(local, p + 1)) {
        if (!finDeNom(texte, p + local.size())) {
            continue;
        }
        std::size_t debut = p;
        if (debut > 0 && texte[debut - 1] == ':') {
            debut = debutDuNom(texte, debut - 1);
        }
        if (debut > 0 && texte[debut - 1] == '/') {
            --debut;
        }
        if (debut > 0 && texte[debut - 1] == '<') {
            return true;
        }
    }
    return false;
}

// What the reader looks for, for one kind of point.
struct TBalises {
    explicit TBalises(const std::string& balise)
        : ouvrante(joint({"<", balise})), fermante(joint({"</", balise, ">"})),
          segments(balise.ends_with("rtept") ? std::vector<std::string_view>{"rte"}
                                             : std::vector<std::string_view>{"trkseg", "trk"}) {}

    // Whether the text between two points ends one segment (or track, or route).
    [[nodiscard]] bool separeSegments(std::string_view texte) const {
        return !texte.empty() &&
               std::any_of(segments.begin(), segments.end(), [texte](std::string_view local) {
                   return contientBalise(texte, local);
               });
    }

    std::string ouvrante;
    std::string fermante;
    std::vector<std::string_view> segments;
};

std::string_view suivantOuEchec(TCurseurFragments& curseur, const TBalises& balises,
                                std::int32_t numero) {
    if (curseur.fini()) {
        throw ETraceInvalide(ETraceInvalide::TRaison::pointNonFerme,
                             "track point " + std::to_string(numero) + " is never closed by " +
                                 balises.fermante,
                             numero);
    }
    return curseur.suivant();
}

// The opening tag up to its ">" (all of the text when it runs on).
std::string_view jusquAuChevron(std::string_view texte, std::size_t chevron) {
    return texte.substr(0, chevron == std::string_view::npos ? chevron : chevron + 1);
}

// Builds a point from the text `ouvrante`, which begins with its opening tag, and the
// fragments after it. Returns the rest of the fragment in which the point ended, after its
// closing tag.
std::string_view litPoint(TPoint& point, std::int32_t numero, std::string_view ouvrante,
                          TCurseurFragments& curseur, const TBalises& balises) {
    std::size_t finBalise = ouvrante.find('>');
    point.extraitLat(jusquAuChevron(ouvrante, finBalise));
    point.extraitLon(jusquAuChevron(ouvrante, finBalise));
    // Exports that wrap long tags put the attributes on the following lines: the opening tag
    // runs on to its ">", and its coordinates are taken there too.
    while (finBalise == std::string_view::npos) {
        ouvrante = suivantOuEchec(curseur, balises, numero);
        finBalise = ouvrante.find('>');
        point.extraitLat(jusquAuChevron(ouvrante, finBalise));
        point.extraitLon(jusquAuChevron(ouvrante, finBalise));
    }
    if (finBalise > 0 && ouvrante[finBalise - 1] == '/') {
        return ouvrante.substr(finBalise + 1); // <trkpt .../>: a whole point without inner lines
    }
    const std::size_t fermeture = chercheHorsSections(ouvrante, balises.fermante, finBalise + 1);
    if (fermeture != std::string_view::npos) {
        // Opening and closing tags together in one fragment: what stands between them is the
        // point's one inner line.
        if (finBalise + 1 < fermeture) {
            point.ajouteLigne(ouvrante.substr(finBalise + 1, fermeture - finBalise - 1));
        }
        return ouvrante.substr(fermeture + balises.fermante.size());
    }
    for (;;) {
        const std::string_view fragment = suivantOuEchec(curseur, balises, numero);
        const std::size_t fin = chercheHorsSections(fragment, balises.fermante);
        if (fin != std::string_view::npos) {
            return fragment.substr(fin + balises.fermante.size());
        }
        point.ajouteLigne(fragment);
    }
}

// The points of one kind found in the text, with the fragments before and after them.
struct TAnalyse {
    TPoints points;
    TListeFragments entete;
    TListeFragments pied;
    int segments = 1;
};

TAnalyse analyse(std::string_view texte, const std::string& balise, TRecepteurLecture& recepteur) {
    const TBalises balises(balise);
    TAnalyse resultat;
    // The fragments since the last point closed: the header at the first point, the footer at
    // the end, and dropped in between.
    TListeFragments horsPoints;
    bool finDeSegment = false; // since the last point
    std::int32_t nombre = 0;
    for (TCurseurFragments curseur(texte); !curseur.fini();) {
        const std::string_view fragment = curseur.suivant();
        std::size_t debut = chercheHorsSections(fragment, balises.ouvrante);
        if (debut == std::string_view::npos) {
            horsPoints.ajoute(fragment);
            finDeSegment = finDeSegment || (nombre > 0 && balises.separeSegments(fragment));
            continue;
        }
        if (nombre == 0) {
            resultat.entete = horsPoints;
        }
        horsPoints = {};
        // Several points can stand in one fragment when text sits between them.
        for (std::string_view reste = fragment; debut != std::string_view::npos;
             debut = chercheHorsSections(reste, balises.ouvrante)) {
            finDeSegment = finDeSegment || balises.separeSegments(reste.substr(0, debut));
            if (nombre > 0 && finDeSegment) {
                ++resultat.segments;
            }
            ++nombre;
            recepteur.pointTrouve(nombre);
            TPoint& point = resultat.points.emplace_back();
            reste = litPoint(point, nombre, reste.substr(debut), curseur, balises);
            point.extraitNom(nombre);
            finDeSegment = balises.separeSegments(reste);
        }
    }
    resultat.pied = horsPoints;
    return resultat;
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
        TAnalyse lu = analyse(texte, *balise, recepteur);
        if (lu.points.empty()) {
            continue;
        }
        std::shared_ptr<const void> proprietaire = std::move(octets);
        return {TListePoints{std::move(lu.points), proprietaire, *balise, lu.segments},
                TTrace{lu.entete, lu.pied, proprietaire, fichier.droits()}};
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
