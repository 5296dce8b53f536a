#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What every benchmark takes: [points] [folder], a million points and the system's temporary
// folder when not given.
struct TParametres {
    std::int64_t points;
    std::filesystem::path dossier;
};
[[nodiscard]] TParametres lisParametres(int argc, char** argv);

// One run of a piece of work in a child process of its own, so that its peak memory is its own.
struct TMesure {
    double secondes = 0;
    long pointeKio = 0; // peak resident memory of the child, in KiB
    // Its private memory (RssAnon: neither a mapped file nor shared) when the work ended, in
    // KiB; -1 for a command, whose memory the parent cannot see.
    long priveeKio = -1;
};

// Puts the file's bytes on the disk and drops them from the page cache: the next read reads
// them from the disk.
void oublieDuCache(const std::string& chemin);

// Runs `travail` `fois` times, each in a fresh child process, and returns the runs.
std::vector<TMesure> mesure(const std::function<void()>& travail, int fois);

// Runs a command (argv) `fois` times and returns the runs; its output goes to /dev/null.
std::vector<TMesure> mesureCommande(const std::vector<std::string>& commande, int fois);

// Milliseconds of `travail(i)` in this process, median of `fois` runs (i from 0).
double millisecondesMedianes(int fois, const std::function<void(int)>& travail);

double mediane(std::vector<double> valeurs);
double medianeSecondes(std::vector<TMesure> mesures);
long medianePointe(std::vector<TMesure> mesures);
long medianePrivee(std::vector<TMesure> mesures);
