// Times the building of a track's geometry after a read, and the search for the point nearest
// to a place, on a synthetic track; tells the extra memory per point.
// Usage: bench_geometrie [points] [folder]
#include "bench/generateur.h"
#include "bench/mesure.h"
#include "geometrie/geometrie_trace.h"
#include "geometrie/positions.h"
#include "track/lecture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

template <class Travail> double secondes(Travail travail) {
    const auto debut = std::chrono::steady_clock::now();
    travail();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

} // namespace

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    const std::string chemin = (dossier / "vireloup-bench-geometrie.gpx").string();
    genereTrace(chemin, points, Disposition::unElementParLigne);
    TSansSuivi recepteur;
    std::vector<double> lectures;
    for (int i = 0; i < 5; ++i) {
        lectures.push_back(secondes([&] { (void)lireTrace(chemin, recepteur); }));
    }
    std::filesystem::remove(chemin);

    std::vector<double> constructions;
    TGeometrie geometrie;
    for (int i = 0; i < 5; ++i) {
        constructions.push_back(secondes([&] { geometrie = TGeometrie(listePoints->points); }));
    }
    // Places spread over the track's box, near the line and far from it.
    std::vector<double> recherches;
    const TPlan min = geometrie.coinMin();
    const TPlan max = geometrie.coinMax();
    std::size_t trouves = 0;
    for (int i = 0; i < 1000; ++i) {
        const TPlan place{min.x + (max.x - min.x) * ((i * 37) % 1000) / 1000.0,
                          min.y + (max.y - min.y) * ((i * 91) % 1000) / 1000.0};
        recherches.push_back(
            secondes([&] { trouves += geometrie.plusProcheSurPlan(place, 1e-4).has_value(); }));
    }
    // The nearest point by great-circle distance, from the points' texts: for one position
    // (--pres) and for a file's twenty waypoints at once.
    std::vector<TLatLon> cibles;
    for (int i = 0; i < 20; ++i) {
        cibles.push_back(deprojette({min.x + (max.x - min.x) * i / 19.0, (min.y + max.y) / 2}));
    }
    std::vector<double> unePlace;
    std::vector<double> vingtPlaces;
    for (int i = 0; i < 5; ++i) {
        unePlace.push_back(
            secondes([&] { (void)plusProcheParGrandCercle(listePoints->points, cibles[0]); }));
        vingtPlaces.push_back(
            secondes([&] { (void)plusProchesParGrandCercle(listePoints->points, cibles); }));
    }
    const double parPoint =
        static_cast<double>(sizeof(TPointEntier) + 2 * sizeof(float) + sizeof(std::uint32_t));
    std::printf(
        "points %lld\nlireTrace median %.3f s\ngeometry build median %.3f s (%.2f x lireTrace)\n"
        "nearest point median %.1f us, worst %.1f us (%zu of 1000 within reach)\n"
        "nearest by great circle median %.1f ms for one place, %.1f ms for twenty\n"
        "extra memory %.0f bytes a point\n",
        static_cast<long long>(points), mediane(lectures), mediane(constructions),
        mediane(constructions) / mediane(lectures), mediane(recherches) * 1e6,
        *std::max_element(recherches.begin(), recherches.end()) * 1e6, trouves,
        mediane(unePlace) * 1e3, mediane(vingtPlaces) * 1e3, parPoint);
    return 0;
}
