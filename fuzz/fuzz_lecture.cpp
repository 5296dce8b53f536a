// libFuzzer target: any bytes as a GPX file, read, then checked against the fragmenter's
// invariants, measured by the geometry and written out both ways. Build with -DVIRELOUP_FUZZ=ON and
// clang; run with the dictionary and the test fixtures as seeds:
//   fuzz_lecture -dict=fuzz/gpx.dict tests/data
#include "geometrie/geometrie_trace.h"
#include "rewrite/actions.h"
#include "track/lecture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void verifie(bool condition, const char* quoi) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", quoi);
        std::abort();
    }
}

// The outputs go to a folder of their own, removed when the run ends.
class TDossierSorties {
public:
    TDossierSorties() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "vireloup-fuzz-XXXXXX").string();
        verifie(::mkdtemp(modele.data()) != nullptr, "temporary folder");
        chemin_ = modele;
    }
    ~TDossierSorties() {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    TDossierSorties(const TDossierSorties&) = delete;
    TDossierSorties& operator=(const TDossierSorties&) = delete;

    [[nodiscard]] std::string sortie() const { return (chemin_ / "trace.gpx").string(); }

private:
    std::filesystem::path chemin_;
};

const TDossierSorties dossier;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);

    std::string rejoint;
    for (const std::string_view fragment : decoupeLigne(texte)) {
        rejoint += fragment;
    }
    // Line ends belong to no fragment, except inside comments and CDATA sections.
    verifie(rejoint.size() <= texte.size(), "fragments hold nothing more than the line");
    if (texte.find_first_of("\r\n") == std::string_view::npos) {
        verifie(rejoint == texte, "fragments give the line back");
    }

    const int fd = ::memfd_create("gpx", 0);
    verifie(fd >= 0 && ::write(fd, octets, taille) == static_cast<ssize_t>(taille), "memory file");
    const std::string chemin = "/proc/self/fd/" + std::to_string(fd);
    try {
        TSansSuivi recepteur;
        const std::int32_t nombre = lireTrace(chemin, recepteur);
        verifie(static_cast<std::size_t>(nombre) == listePoints->points.size(), "count");
        for (const TPoint& point : listePoints->points) {
            verifie(!point.nom().empty(), "label");
            const std::string_view vue = point.lignes().texte();
            for (const std::string_view ligne : point.lignes()) {
                verifie(ligne.data() >= vue.data() &&
                            ligne.data() + ligne.size() <= vue.data() + vue.size(),
                        "a point's lines within its text");
            }
        }
        for (const TWaypoint& waypoint : trace->waypoints) {
            verifie(std::abs(waypoint.lat) <= 90 && std::abs(waypoint.lon) <= 180,
                    "a waypoint's position");
        }
        const TGeometrie geometrie(listePoints->points);
        double precedente = 0;
        for (std::size_t i = 0; i < geometrie.taille(); ++i) {
            if (geometrie.positionne(i)) {
                verifie(geometrie.distanceDepuisDebut(i) >= precedente, "distances grow");
                precedente = geometrie.distanceDepuisDebut(i);
            }
        }
        if (geometrie.nombrePositionnes() > 0) {
            verifie(geometrie.plusProcheSurPlan(geometrie.coinMin(), 4).has_value(),
                    "nearest point");
        }
        const std::string sortie = dossier.sortie();
        // Points in groups within one another are refused: rewritten, they would not be
        // well-formed XML.
        const bool refusee = trace->malPlaces.has_value();
        verifie(
            (inverseOrdre(sortie, THeures::recalculer, listePoints, trace, TNomTrace::ditLAction)
                 .genre == TGenreMessage::information) != refusee,
            "reversal");
        const std::string libelle = "1";
        for (const bool inverse : {false, true}) {
            verifie(
                (changeOrigine({.nomFichier = sortie,
                                .libelle = libelle,
                                .indexChoisi = nombre - 1,
                                .heures = THeures::recalculer,
                                .supprimeBounds = true,
                                .inverse = inverse,
                                .nomTrace = inverse ? TNomTrace::ditLAction : TNomTrace::inchange},
                               listePoints, trace)
                     .genre == TGenreMessage::information) != refusee,
                "change of starting point");
        }
    } catch (const ETraceInvalide&) {
    }
    ::close(fd);
    return 0;
}
