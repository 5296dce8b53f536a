// libFuzzer target: any bytes as a GPX file, read, then checked against the fragmenter's
// invariants and written out both ways. Build with -DVIRELOUP_FUZZ=ON and clang.
#include "rewrite/actions.h"
#include "track/lecture.h"

#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void verifie(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);

    std::string rejoint;
    for (const std::string_view fragment : decoupeLigne(texte)) {
        rejoint += fragment;
    }
    verifie(rejoint == texte);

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
                verifie(ligne.find('\n') == std::string_view::npos);
            }
        }
        const std::string sortie = "/tmp/vireloup-fuzz-" + std::to_string(::getpid()) + ".gpx";
        verifie(inverseOrdre(sortie, listePoints, trace).genre == TGenreMessage::information);
        verifie(changeOrigine({sortie, "1", nombre - 1, true, true}, listePoints, trace).genre ==
                TGenreMessage::information);
    } catch (const ETraceInvalide&) {
    }
    ::close(fd);
    return 0;
}
