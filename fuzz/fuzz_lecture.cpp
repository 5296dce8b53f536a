// libFuzzer target: any bytes as a GPX file, read, then checked against the fragmenter's
// invariants and written out both ways. Build with -DVIRELOUP_FUZZ=ON and clang; run with the
// dictionary and the test fixtures as seeds:
//   fuzz_lecture -dict=fuzz/gpx.dict tests/data
#include "rewrite/actions.h"
#include "track/lecture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void verifie(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The outputs go to a folder of their own, removed when the run ends.
class TDossierSorties {
public:
    TDossierSorties() {
        std::string modele = (std::filesystem::temp_directory_path() / "vireloup-fuzz-XXXXXX").string();
        verifie(::mkdtemp(modele.data()) != nullptr);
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
    verifie(rejoint.size() <= texte.size());
    if (texte.find_first_of("\r\n") == std::string_view::npos) {
        verifie(rejoint == texte);
    }

    const int fd = ::memfd_create("gpx", 0);
    verifie(fd >= 0 && ::write(fd, octets, taille) == static_cast<ssize_t>(taille));
    const std::string chemin = "/proc/self/fd/" + std::to_string(fd);
    try {
        TSansSuivi recepteur;
        const std::int32_t nombre = lireTrace(chemin, recepteur);
        verifie(static_cast<std::size_t>(nombre) == listePoints->points.size());
        for (const TPoint& point : listePoints->points) {
            verifie(!point.nom().empty());
            for (const std::string_view ligne : point.lignes()) {
                verifie(ligne.data() >= static_cast<const char*>(listePoints->texte.get()));
            }
        }
        const std::string sortie = dossier.sortie();
        verifie(inverseOrdre(sortie, listePoints, trace).genre == TGenreMessage::information);
        const std::string libelle = "1";
        verifie(changeOrigine({.nomFichier = sortie,
                               .libelle = libelle,
                               .indexChoisi = nombre - 1,
                               .supprimeTime = true,
                               .supprimeBounds = true},
                              listePoints, trace)
                    .genre == TGenreMessage::information);
    } catch (const ETraceInvalide&) {
    }
    ::close(fd);
    return 0;
}
