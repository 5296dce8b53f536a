// Times lireTrace on synthetic tracks next to reading the same bytes into memory, and compares
// its peak memory, and the part of it that is its own (not the mapped file's), with the
// file's size. Usage: bench_lecture [points] [folder]
#include "bench/generateur.h"
#include "bench/mesure.h"
#include "track/lecture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The comparators: the file's bytes read into fresh memory from the C++ heap, and read into
// the huge-page block the reader uses.
void litOctets(const std::string& chemin, std::size_t taille, char* octets) {
    const int fd = ::open(chemin.c_str(), O_RDONLY);
    std::size_t lus = 0;
    for (ssize_t n; (n = ::read(fd, octets + lus, taille + 1 - lus)) > 0;) {
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (lus != taille) {
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    constexpr int fois = 5;
    std::printf("%-22s %9s %9s %10s %11s %6s %8s %6s %9s %9s %11s %12s\n", "layout", "size MiB",
                "bytes s", "bytes hp s", "lireTrace s", "ratio", "ratio hp", "MB/s", "peak MiB",
                "peak/size", "private MiB", "private/size");
    for (const auto& [nom, disposition] :
         {std::pair{"one element per line", Disposition::unElementParLigne},
          std::pair{"single line", Disposition::uneSeuleLigne}}) {
        const std::string chemin = (dossier / "vireloup-bench-lecture.gpx").string();
        genereTrace(chemin, points, disposition);
        const auto taille = static_cast<std::size_t>(std::filesystem::file_size(chemin));
        const double octets = medianeSecondes(mesure(
            [&] {
                litOctets(chemin, taille, std::make_unique_for_overwrite<char[]>(taille + 1).get());
            },
            fois));
        const double octetsHp = medianeSecondes(
            mesure([&] { litOctets(chemin, taille, TBlocOctets(taille + 1).donnees()); }, fois));
        const auto lectures = mesure(
            [&] {
                TSansSuivi recepteur;
                if (lireTrace(chemin, recepteur) != points) {
                    std::_Exit(1);
                }
            },
            fois);
        const double lecture = medianeSecondes(lectures);
        const double pointe = static_cast<double>(medianePointe(lectures)) / 1024;
        const double privee = static_cast<double>(medianePrivee(lectures)) / 1024;
        const double mio = static_cast<double>(taille) / (1024 * 1024);
        std::printf("%-22s %9.1f %9.3f %10.3f %11.3f %6.2f %8.2f %6.0f %9.1f %9.2f %11.1f %12.2f\n",
                    nom, mio, octets, octetsHp, lecture, lecture / octets, lecture / octetsHp,
                    static_cast<double>(taille) / 1e6 / lecture, pointe, pointe / mio, privee,
                    privee / mio);
        std::filesystem::remove(chemin);
    }
    return 0;
}
