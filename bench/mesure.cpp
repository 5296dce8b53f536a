/*
 * Runs work in forked children and reduces the runs to medians. `mesure` is the core: it forks,
 * lets the child do the work and send its private memory through a pipe, while `attends` collects
 * the time and peak memory. `mesureCommande` passes it a piece of work that replaces the child
 * with a command, so nothing comes through the pipe. `millisecondesMedianes` stays in this process
 * instead, for work on live objects such as a window.
 */
#include "bench/mesure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's private memory, read from its own status.
long memoirePrivee() {
    std::FILE* const statut = std::fopen("/proc/self/status", "r");
    // The -1 remains when the file cannot be opened or has no RssAnon line.
    long kio = -1;
    char ligne[256];
    while (statut != nullptr && std::fgets(ligne, sizeof ligne, statut) != nullptr) {
        if (std::sscanf(ligne, "RssAnon: %ld", &kio) == 1) {
            break;
        }
    }
    if (statut != nullptr) {
        std::fclose(statut);
    }
    return kio;
}

TMesure attends(pid_t enfant, std::chrono::steady_clock::time_point depart) {
    int statut = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone, while getrusage would give the largest peak among
    // all the children waited for. A child that a signal killed or that exited with another code
    // than 0 stops the benchmark.
    if (::wait4(enfant, &statut, 0, &usage) != enfant || !WIFEXITED(statut) ||
        WEXITSTATUS(statut) != 0) {
        throw std::runtime_error("a measured run failed");
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - depart;
    return {duree.count(), usage.ru_maxrss};
}

} // namespace

std::vector<TMesure> mesure(const std::function<void()>& travail, int fois) {
    std::vector<TMesure> mesures;
    for (int i = 0; i < fois; ++i) {
        // Text still in the stdio buffers would be copied into the child by fork and could be
        // printed twice.
        std::fflush(nullptr);
        // The child tells its private memory through a pipe that a command's exec closes.
        int tube[2];
        if (::pipe2(tube, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        const auto depart = std::chrono::steady_clock::now();
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            travail();
            const long privee = memoirePrivee();
            (void)::write(tube[1], &privee, sizeof privee);
            // _Exit skips the exit handlers and static destructors inherited from the parent.
            std::_Exit(0);
        }
        ::close(tube[1]);
        // Waiting before reading cannot block the child, as one long fits in the pipe. With the
        // parent's write end closed, the read after a command returns 0 bytes and `priveeKio`
        // keeps its -1.
        TMesure mesure = attends(enfant, depart);
        long privee = -1;
        if (::read(tube[0], &privee, sizeof privee) == sizeof privee) {
            mesure.priveeKio = privee;
        }
        ::close(tube[0]);
        mesures.push_back(mesure);
    }
    return mesures;
}

void oublieDuCache(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY);
    // The sync must come first: DONTNEED leaves pages not yet written to the disk in the cache. A
    // length of 0 means up to the end of the file.
    const bool oublie =
        fd >= 0 && ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!oublie) {
        throw std::runtime_error("cannot drop " + chemin + " from the page cache");
    }
}

std::vector<TMesure> mesureCommande(const std::vector<std::string>& commande, int fois) {
    return mesure(
        [&] {
            // execvp wants writable, null-terminated strings; `copie` is not resized after this,
            // so the pointers into it hold.
            std::vector<std::string> copie = commande;
            std::vector<char*> arguments;
            for (auto& argument : copie) {
                arguments.push_back(argument.data());
            }
            arguments.push_back(nullptr);
            const int nul = ::open("/dev/null", O_WRONLY);
            ::dup2(nul, STDOUT_FILENO);
            ::dup2(nul, STDERR_FILENO);
            ::execvp(arguments[0], arguments.data());
            // Reached only if execvp fails; `attends` then throws on the 127.
            std::_Exit(127);
        },
        fois);
}

double millisecondesMedianes(int fois, const std::function<void(int)>& travail) {
    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        travail(i);
        durees.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                .count());
    }
    return mediane(durees);
}

double mediane(std::vector<double> valeurs) {
    // Needs at least one value. An even count takes the upper of the two middle ones: index 25 of
    // 50.
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// Each of these medians sorts by its own field, so the median time and the median peak may come
// from different runs.
double medianeSecondes(std::vector<TMesure> mesures) {
    std::sort(mesures.begin(), mesures.end(),
              [](const TMesure& a, const TMesure& b) { return a.secondes < b.secondes; });
    return mesures[mesures.size() / 2].secondes;
}

long medianePointe(std::vector<TMesure> mesures) {
    std::sort(mesures.begin(), mesures.end(),
              [](const TMesure& a, const TMesure& b) { return a.pointeKio < b.pointeKio; });
    return mesures[mesures.size() / 2].pointeKio;
}

long medianePrivee(std::vector<TMesure> mesures) {
    std::sort(mesures.begin(), mesures.end(),
              [](const TMesure& a, const TMesure& b) { return a.priveeKio < b.priveeKio; });
    return mesures[mesures.size() / 2].priveeKio;
}

TParametres lisParametres(int argc, char** argv) {
    // Text that is not a number gives 0 points.
    return {argc > 1 ? std::atoll(argv[1]) : 1'000'000,
            argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path()};
}
