// Times vireloup-cli's commands on a synthetic track of N points, each paired with a comparator
// that moves the same bytes: the actions with a copy of the file that reaches the disk (dd
// conv=fsync: an output must reach it too), the read with cat to /dev/null. The two run in
// turn, and the ratio is taken pair by pair, so that it holds while the machine's speed drifts.
// Also gpsbabel's reversal when it is installed, and every command's peak memory.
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

struct TCommande {
    const char* nom;
    std::vector<std::string> argv;
    std::vector<std::string> comparateur;
};

} // namespace

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    constexpr int fois = 5;
    const std::string entree = (dossier / "vireloup-bench.gpx").string();
    genereTrace(entree, points, Disposition::unElementParLigne);
    const auto taille = static_cast<double>(std::filesystem::file_size(entree));
    const double mio = taille / (1024 * 1024);

    const std::vector<std::string> dd = {"dd", "if=" + entree,
                                         "of=" + (dossier / "vireloup-bench-dd.gpx").string(),
                                         "bs=1M", "conv=fsync"};
    const std::vector<std::string> cat = {"sh", "-c", "cat \"$1\" > /dev/null", "sh", entree};
    const std::string cli = VIRELOUP_CLI;
    std::vector<TCommande> commandes = {
        {"lire", {cli, "lire", entree}, cat},
        {"inverser", {cli, "inverser", entree}, dd},
        {"inverser --heures garder", {cli, "inverser", entree, "--heures", "garder"}, dd},
        {"origine", {cli, "origine", entree, "--index", std::to_string(points / 2)}, dd},
        {"origine --heures recalculer",
         {cli, "origine", entree, "--index", std::to_string(points / 2), "--heures", "recalculer"},
         dd},
        {"origine --inverser",
         {cli, "origine", entree, "--index", std::to_string(points / 2), "--inverser"},
         dd},
    };
    if (gpsbabelPresent()) {
        commandes.push_back({"gpsbabel reverse",
                             {"gpsbabel", "-t", "-i", "gpx", "-f", entree, "-x", "reverse", "-o",
                              "gpx", "-F", (dossier / "vireloup-bench-gpsbabel.gpx").string()},
                             dd});
    }

    std::printf("track: %lld points, %.1f MiB, one element per line with CR LF; medians of %d "
                "runs, each paired with its comparator's (dd: a copy with conv=fsync; cat: to "
                "/dev/null)\n",
                static_cast<long long>(points), mio, fois);
    // How the page cache holds the input decides what mapping it costs: in the 4 KiB pages of
    // the generator's small writes, or in the 2 MiB pages that a read from the disk through the
    // program's mapping leaves (on systems whose file system takes them).
    for (const bool depuisDisque : {false, true}) {
        if (depuisDisque) {
            oublieDuCache(entree);
        }
        std::printf("\n%s\n", depuisDisque ? "the file read from the disk once, by the first "
                                             "warm-up run, then kept in the page cache"
                                           : "the file as just written");
        std::printf("%-28s %9s %12s %9s %9s %10s %10s\n", "command", "seconds", "comparator s",
                    "ratio", "MB/s", "peak MiB", "peak/size");
        for (const auto& [nom, arguments, comparateur] : commandes) {
            (void)mesureCommande(arguments, 1); // a warm-up: the file is in the page cache after
            std::vector<TMesure> mesures;
            std::vector<double> comparees;
            std::vector<double> rapports;
            for (int i = 0; i < fois; ++i) {
                const TMesure mesure = mesureCommande(arguments, 1).front();
                const TMesure reference = mesureCommande(comparateur, 1).front();
                mesures.push_back(mesure);
                comparees.push_back(reference.secondes);
                rapports.push_back(mesure.secondes / reference.secondes);
            }
            const double secondes = medianeSecondes(mesures);
            const double pointe = static_cast<double>(medianePointe(mesures)) / 1024;
            std::printf("%-28s %9.3f %12.3f %9.2f %9.0f %10.1f %10.2f\n", nom, secondes,
                        mediane(comparees), mediane(rapports), taille / 1e6 / secondes, pointe,
                        pointe / mio);
        }
    }
    for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
        if (fichier.path().filename().string().starts_with("vireloup-bench")) {
            std::filesystem::remove(fichier.path());
        }
    }
    return 0;
}
