// Times vireloup-cli's two actions on a synthetic track of N points next to cat and, when it is
// installed, gpsbabel's reversal, with their peak memory; the reversal with the times as they
// are, and recomputed.
// Usage: bench_actions [points] [folder]
#include "bench/generateur.h"
#include "bench/mesure.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool gpsbabelPresent() {
    return std::system("command -v gpsbabel > /dev/null 2>&1") == 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    constexpr int fois = 3;
    const std::string entree = (dossier / "vireloup-bench.gpx").string();
    genereTrace(entree, points, Disposition::unElementParLigne);
    const double mio = static_cast<double>(std::filesystem::file_size(entree)) / (1024 * 1024);

    struct TCommande {
        const char* nom;
        std::vector<std::string> argv;
    };
    std::vector<TCommande> commandes = {
        {"cat",
         {"sh", "-c", "cat \"$1\" > \"$2\"", "sh", entree,
          (dossier / "vireloup-bench-cat.gpx").string()}},
        {"vireloup-cli inverser", {VIRELOUP_CLI, "inverser", entree, "--heures", "garder"}},
        {"inverser, heures recalc.", {VIRELOUP_CLI, "inverser", entree, "--heures", "recalculer"}},
        {"vireloup-cli origine",
         {VIRELOUP_CLI, "origine", entree, "--index", std::to_string(points / 2)}},
    };
    if (gpsbabelPresent()) {
        commandes.push_back({"gpsbabel reverse",
                             {"gpsbabel", "-t", "-i", "gpx", "-f", entree, "-x", "reverse", "-o",
                              "gpx", "-F", (dossier / "vireloup-bench-gpsbabel.gpx").string()}});
    }

    std::printf(
        "track: %lld points, %.1f MiB, one element per line with CR LF; median of %d runs\n",
        static_cast<long long>(points), mio, fois);
    std::printf("%-24s %10s %10s %10s\n", "command", "seconds", "peak MiB", "peak/size");
    for (const auto& [nom, arguments] : commandes) {
        const auto mesures = mesureCommande(arguments, fois);
        const double pointe = static_cast<double>(medianePointe(mesures)) / 1024;
        std::printf("%-24s %10.3f %10.1f %10.2f\n", nom, medianeSecondes(mesures), pointe,
                    pointe / mio);
    }
    for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
        if (fichier.path().filename().string().starts_with("vireloup-bench")) {
            std::filesystem::remove(fichier.path());
        }
    }
    return 0;
}
