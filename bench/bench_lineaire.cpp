// Times lireTrace on texts that repeat one shape N, 2N and 4N times: shapes where a walk that
// looks back or ahead at each step would take a time growing with the square of the text. Each
// doubling must about double the time (a ratio near 2, not 4). Well-formed or not, the reader
// reads any text in a time linear in its size. Usage: bench_lineaire [N] [folder]
#include "bench/mesure.h"
#include "track/lecture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string repete(std::string_view motif, std::int64_t fois) {
    std::string texte;
    texte.reserve(motif.size() * static_cast<std::size_t>(fois));
    for (std::int64_t i = 0; i < fois; ++i) {
        texte += motif;
    }
    return texte;
}

const std::string point = R"(<trkpt lat="45.1" lon="5.7"/>)";

struct TForme {
    const char* nom;
    std::function<std::string(std::int64_t)> texte;
};

const std::vector<TForme> formes = {
    {"unmatched end tags",
     [](std::int64_t n) {
         return "<gpx><trk><trkseg>" + point + repete("<a>", n) + repete("</b>", n) + point +
                "</trkseg></trk></gpx>";
     }},
    {"unmatched end tags between points",
     [](std::int64_t n) { return repete("<a>", n) + repete(point + "</b>", n); }},
    {"comments before the first point",
     [](std::int64_t n) { return repete("<!---->", n) + point + point; }},
    {"comments and text in a named point",
     [](std::int64_t n) {
         return R"(<trkpt lat="45.1" lon="5.7">)" + repete("<!---->x", n) +
                "<name>n</name></trkpt>" + point;
     }},
    {"a quote never closed after each point",
     [](std::int64_t n) { return repete(point + "<a b='", n); }},
    {"tags never ended after each point", [](std::int64_t n) { return repete(point + "<a", n); }},
    {"processing instructions between points",
     [](std::int64_t n) { return repete(point + "<?x?>", n); }},
};

} // namespace

int main(int argc, char** argv) {
    const auto [n, dossier] = lisParametres(argc, argv);
    const std::string chemin = (dossier / "vireloup-bench-lineaire.gpx").string();
    constexpr int fois = 5;
    std::printf("%-40s %10s %10s %10s %9s %9s\n", "shape", "N ms", "2N ms", "4N ms", "2N/N",
                "4N/2N");
    for (const auto& [nom, texte] : formes) {
        std::vector<double> millisecondes;
        for (const std::int64_t facteur : {1, 2, 4}) {
            std::ofstream(chemin, std::ios::binary) << texte(n * facteur);
            millisecondes.push_back(millisecondesMedianes(fois, [&](int) {
                TSansSuivi recepteur;
                (void)lireTrace(chemin, recepteur);
            }));
        }
        std::printf("%-40s %10.1f %10.1f %10.1f %9.2f %9.2f\n", nom, millisecondes[0],
                    millisecondes[1], millisecondes[2], millisecondes[1] / millisecondes[0],
                    millisecondes[2] / millisecondes[1]);
        std::fflush(stdout);
    }
    std::filesystem::remove(chemin);
    return 0;
}
